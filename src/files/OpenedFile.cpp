/*
 * Opens a file and reports read and content errors as an outcome with details instead of letting
 * them escape. The name alone selects the group reader; any other file is tried as a record.
 */
#include "files/OpenedFile.h"

namespace {

TOpenedFile::TOutcome OutcomeOf(TFileReadError::TCause cause) {
    switch (cause) {
    case TFileReadError::Missing:
        return TOpenedFile::Missing;
    case TFileReadError::TooLarge:
        return TOpenedFile::TooLarge;
    case TFileReadError::Unreadable:
        break;
    }
    return TOpenedFile::Unreadable;
}

} // namespace

TOpenedFile ReadFileToOpen(const std::string& fileName) {
    TOpenedFile opened;
    try {
        if (IsGroupFileName(fileName)) {
            opened.Contents = ReadGroupFile(fileName);
            opened.Outcome = TOpenedFile::Group;
            return opened;
        }
        THitLoader loader;
        opened.Bytes = loader.LoadFromFile(fileName);
        opened.Rec = std::move(loader.ShootRec());
        // Reached only once the record has loaded, so all three outcomes carry its data. The name
        // is tested first: a readable "a.txt" with version "1.1" gives NotAHitFile, not
        // OtherVersion.
        opened.Outcome = !IsHitFileName(fileName)                    ? TOpenedFile::NotAHitFile
                         : opened.Rec.Memo.Version != HitFileVersion ? TOpenedFile::OtherVersion
                                                                     : TOpenedFile::Record;
    } catch (const TFileReadError& error) {
        opened.Outcome = OutcomeOf(error.Cause);
        opened.Details = error.what();
    } catch (const THitFileError& error) {
        opened.Outcome = TOpenedFile::BadContent;
        opened.Details = error.what();
    }
    return opened;
}
