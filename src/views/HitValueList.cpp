/*
 * Ties the rows of a key/value grid to a shoot record, with the grid's text as the working copy.
 * Setters write a row's text; the grid's StringsChange then runs ListStringsChange, which checks
 * distance, face, kind and counts in turn and copies the list into the bound record. Getters parse
 * the text back, but the two counts and the total are answered from fields. Accepted and those
 * count fields hold what is put back after a refusal. While ShowShootRec fills the rows, Showing
 * keeps the copying from being reported as a change.
 */
#include "views/HitValueList.h"

#include <QDateTime>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <cmath>
#include <stdexcept>

namespace {
// Indexed by THitValueList::TItem, so the order here must match the enum. The macro only marks the
// texts for translation; KeyText does the lookup.
const char* const KeyTexts[THitValueList::ItemCount] = {
    QT_TRANSLATE_NOOP("THitValueList", "的中ファイル名(.hit)"),
    QT_TRANSLATE_NOOP("THitValueList", "日時"),
    QT_TRANSLATE_NOOP("THitValueList", "コンディション"),
    QT_TRANSLATE_NOOP("THitValueList", "距離(m)"),
    QT_TRANSLATE_NOOP("THitValueList", "的面(size)"),
    QT_TRANSLATE_NOOP("THitValueList", "記録内容"),
    QT_TRANSLATE_NOOP("THitValueList", "エンド数(回)"),
    QT_TRANSLATE_NOOP("THitValueList", "ショット数(本)／エンド"),
    QT_TRANSLATE_NOOP("THitValueList", "ショット合計数(本)"),
    QT_TRANSLATE_NOOP("THitValueList", "メモ"),
};
// The index is the record kind stored in the record. KindList in the constructor must spell the
// same texts, because GetRecordKind compares the chosen text with these.
const char* const KindTexts[] = {"Practice", "Game", "Imaging", "Template"};
// Grid rows run one ahead of the items, since row 0 holds no item.
constexpr int MemoRow = THitValueList::ItemMemo + 1;
constexpr int RowHeight = 15;
constexpr int MemoRowHeight = 45;
// The largest value that fits the record's one-byte distance.
constexpr int MaxDistance = 255;

constexpr qint64 MSecsPerDay = 86400000;
const QDate DateZero(1899, 12, 30);

// Dates are days since 1899-12-30 plus the fraction of the day; before that day
// the fraction still counts forward from midnight.
QDateTime DateTimeOf(double date) {
    // Truncation goes toward zero, so -1.25 splits into day -1 and a fraction of 0.25, which is
    // 06:00 on 1899-12-29.
    double days = std::trunc(date);
    qint64 msecs = std::llround(std::fabs(date - days) * MSecsPerDay);
    // Rounding can reach a full day, which QTime cannot hold: 2.9999999999 rounds to 86400000 ms
    // and becomes day 3 at midnight.
    if (msecs >= MSecsPerDay) {
        msecs -= MSecsPerDay;
        days += date < 0 ? -1 : 1;
    }
    return QDateTime(DateZero.addDays(static_cast<qint64>(days)),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

double DateValue(const QDateTime& dateTime) {
    const double days = static_cast<double>(DateZero.daysTo(dateTime.date()));
    const double fraction = dateTime.time().msecsSinceStartOfDay() / double(MSecsPerDay);
    // The inverse of DateTimeOf: 06:00 on day -1 gives -1.25, not -0.75.
    return days < 0 ? days - fraction : days + fraction;
}

// Short date and long time of the user's locale; no time at midnight.
QString DateTimeText(double date) {
    const QDateTime dateTime = DateTimeOf(date);
    // These fixed patterns have the shape ParseDateTime reads, so a shown date can be converted
    // back. Milliseconds are not shown and are lost on the way.
    QString text = dateTime.date().toString(QStringLiteral("yyyy/MM/dd"));
    if (dateTime.time().msecsSinceStartOfDay() != 0)
        text += QLatin1Char(' ') + dateTime.time().toString(QStringLiteral("H:mm:ss"));
    return text;
}

// A year of one or two digits is one of 1950 to 2049 and a date without one is
// this year's, as the desktop reads dates.
int YearOf(const QString& digits) {
    // An empty text converts to 0 here, but the next test replaces it with the current year.
    const int year = digits.toInt();
    if (digits.isEmpty())
        return QDate::currentDate().year();
    // "24" gives 2024 and "50" gives 1950, while a year of three or four digits is taken as
    // written.
    if (digits.size() <= 2)
        return (year < 50 ? 2000 : 1900) + year;
    return year;
}

double ParseDateTime(const QString& text) {
    // The year, the whole time and the seconds may each be left out, so "3/5" and "2024/3/5 14:07"
    // both match. Hours need minutes with them.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(?:(\d{1,4})/)?(\d{1,2})/(\d{1,2})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    // A group that took no part in the match captures an empty text and counts as 0, so a date
    // without a time means midnight.
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    // The pattern checks only the digits; QDate and QTime reject values such as 2/30 or 25:00.
    // Text that does not match leaves the date invalid and ends in the same exception.
    const QDate date =
        match.hasMatch() ? QDate(YearOf(match.captured(1)), number(2), number(3)) : QDate();
    const QTime time = QTime(number(4), number(5), number(6));
    if (!date.isValid() || !time.isValid())
        throw std::invalid_argument("'" + text.toStdString() + "' is not a valid date and time");
    return DateValue(QDateTime(date, time));
}

// The whole text has to be a number: an empty text or "50m" throws.
int ParseInteger(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw std::invalid_argument("'" + text.toStdString() + "' is not a valid integer value");
    return value;
}

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}
} // namespace

// The rows are set up and filled before the signals are connected. Otherwise the first item set
// would run ListStringsChange over rows that are still blank, and with a bound record the blank
// distance would be refused with a message.
THitValueList::THitValueList(TValueListGrid* grid, TShootRec* rec, const TReadOnlyItems& readOnly)
    : Grid(grid), ShootRec(rec), ReadOnly(readOnly), ReportRefusal([grid](const QString& reason) {
          QMessageBox::warning(grid->window(), grid->window()->windowTitle(), reason);
      }) {
    DistanceList = {"18", "25", "30", "50", "60", "70", "90"};
    FaceList = {"F40", "F60", "F80", "F122"};
    KindList = {"Practice", "Game", "Imaging", "Template"};
    EndCountList = {"3", "6", "9", "12", "24", "48", "96"};
    ShotCountList = {"3", "6", "9", "12"};
    SetupItems();
    ShowShootRec(rec);
    Connections.push_back(QObject::connect(
        grid, &TValueListGrid::GetPickList,
        [this](const QString& key, QStringList& values) { ListGetPickList(key, values); }));
    Connections.push_back(
        QObject::connect(grid, &TValueListGrid::StringsChange, [this] { ListStringsChange(); }));
    Connections.push_back(
        QObject::connect(grid, &TValueListGrid::KeyDown,
                         [this](int key, Qt::KeyboardModifiers) { ListKeyDown(key); }));
}

// The connected lambdas hold this object's pointer, and the grid may outlive it.
THitValueList::~THitValueList() {
    for (const QMetaObject::Connection& connection : Connections)
        QObject::disconnect(connection);
}

// The translated text is both the label and the lookup key, so the translation must still be the
// one SetupItems used when it filled the grid.
QString THitValueList::KeyText(int item) {
    return tr(KeyTexts[item]);
}

void THitValueList::SetupItems() {
    QStringList lines;
    // Each line is "key=" with an empty value; the values come later through SetItem.
    for (int item = 0; item < ItemCount; ++item)
        lines << KeyText(item) + QLatin1Char('=');
    Grid->SetStrings(lines);
    for (int item : {ItemDistance, ItemFace, ItemKind, ItemEnds, ItemShotsPerEnd})
        Grid->SetItemEditStyle(item + 1, TValueListGrid::TEditStyle::PickList);
    for (int item : {ItemFace, ItemKind})
        Grid->SetItemListOnly(item + 1, true);
    // Runs after the pick lists are assigned, so that a read-only row ends up with the simple
    // style and offers no list. The bound keeps the loop within the rows the grid has.
    for (int item = 0; item < std::min(ItemCount, Grid->RowCount() - 1); ++item) {
        Grid->SetItemReadOnly(item + 1, ReadOnly[item]);
        if (ReadOnly[item])
            Grid->SetItemEditStyle(item + 1, TValueListGrid::TEditStyle::Simple);
    }
    Grid->SetRowWordWrap(MemoRow, true);
    // TOwnerDrawGrid sets all existing rows to the default height, so the taller memo row has to
    // be set afterwards.
    Grid->SetDefaultRowHeight(RowHeight);
    Grid->SetRowHeights(MemoRow, MemoRowHeight);
    // Every row shows, down to the memo row's grid line, without a scroll bar.
    Grid->setFixedHeight(Grid->ContentHeight() + TOwnerDrawGrid::GridLineWidth +
                         2 * Grid->frameWidth());
}

QString THitValueList::Item(int item) const {
    return Grid->Values(KeyText(item));
}

// Unless the grid's signals are blocked, a change made here comes back through ListStringsChange,
// so fields that the handler reads must be up to date before the call.
void THitValueList::SetItem(int item, const QString& text) {
    Grid->SetValues(KeyText(item), text);
}

void THitValueList::SetDefaults() {
    // DefaultRec only supplies the values to show. The binding to ShootRec stays as it is, so a
    // bound record receives the defaults through the change handler.
    DefaultRec = TShootRec{};
    DefaultRec.Memo.Date = DateValue(QDateTime::currentDateTime());
    DefaultRec.Memo.Distance = 50;
    DefaultRec.Memo.FaceType = F80;
    DefaultRec.Memo.RecordKind = Game;
    DefaultRec.ShtLmtInEnd = 6;
    DefaultRec.EndLmtNum = 6;
    ShowShootRec(&DefaultRec);
}

// Works on a copy: every item set copies the whole list into a bound record, which
// may be the record being shown.
void THitValueList::ShowShootRec(const TShootRec* rec) {
    if (!rec)
        return;
    const TShootRec shown = *rec;
    // Set back on leaving by any path, an exception included, so later edits are reported again.
    const QScopedValueRollback<bool> showing(Showing, true);
    SetFileName(shown.Memo.FileName);
    SetDate(shown.Memo.Date);
    SetDistance(shown.Memo.Distance);
    SetCondition(shown.Memo.Condition);
    SetFaceType(shown.Memo.FaceType);
    SetRecordKind(shown.Memo.RecordKind);
    SetEnds(shown.EndLmtNum);
    SetShotsPerEnd(shown.ShtLmtInEnd);
    SetMemo(shown.Memo.MemoText);
}

TShootRec THitValueList::ReadShootRec() const {
    TShootRec rec;
    rec.Memo.FileName = GetFileName();
    rec.Memo.Date = GetDate();
    // GetDistance has already thrown for anything outside 0 to 255, so the cast loses nothing.
    rec.Memo.Distance = static_cast<std::uint8_t>(GetDistance());
    rec.Memo.Condition = GetCondition();
    rec.Memo.FaceType = GetFaceType();
    rec.Memo.RecordKind = static_cast<std::uint8_t>(GetRecordKind());
    // The counts come from the fields and not from the row texts, so reading them cannot throw.
    rec.EndLmtNum = Ends;
    rec.ShtLmtInEnd = ShotsPerEnd;
    rec.Memo.MemoText = GetMemo();
    return rec;
}

QString THitValueList::DistanceRule() {
    return tr("距離は 0 から %1 までの整数で入力してください。").arg(MaxDistance);
}

// Runs the same getters as ReadShootRec and turns their exceptions into a row and a reason. The
// date is tried first, so it is the one named when both are wrong. Another getter that throws
// std::invalid_argument would need its own branch here.
std::optional<THitValueList::TInvalidItem> THitValueList::InvalidItem() const {
    try {
        GetDate();
    } catch (const std::invalid_argument&) {
        return TInvalidItem{ItemDate, tr("日時は「2024/03/05 14:07:09」の形で入力してください。")};
    }
    try {
        GetDistance();
    } catch (const std::invalid_argument&) {
        return TInvalidItem{ItemDistance, DistanceRule()};
    }
    return std::nullopt;
}

void THitValueList::SetFileName(const std::string& name) {
    SetItem(ItemFileName, FromUtf8(name));
}

std::string THitValueList::GetFileName() const {
    return Item(ItemFileName).toStdString();
}

void THitValueList::SetDate(double date) {
    SetItem(ItemDate, DateTimeText(date));
}

double THitValueList::GetDate() const {
    return ParseDateTime(Item(ItemDate));
}

void THitValueList::SetCondition(const std::string& text) {
    SetItem(ItemCondition, FromUtf8(text));
}

std::string THitValueList::GetCondition() const {
    return Item(ItemCondition).toStdString();
}

void THitValueList::SetDistance(int metres) {
    // Remembered before the item is set, because the set can run AcceptDistance at once. A value
    // such as 300 is not remembered, so the handler puts the last accepted distance back.
    if (metres >= 0 && metres <= MaxDistance)
        Accepted[ItemDistance] = QString::number(metres);
    SetItem(ItemDistance, QString::number(metres));
}

// The record holds the distance in one byte: a larger value is refused, not cut.
int THitValueList::GetDistance() const {
    const int metres = ParseInteger(Item(ItemDistance));
    if (metres < 0 || metres > MaxDistance)
        throw std::invalid_argument("distance " + std::to_string(metres) + " is out of range");
    return metres;
}

void THitValueList::SetFaceType(int face) {
    // Stored first so that AcceptListEntry finds the text equal to the accepted one and lets it
    // pass, even if FaceList has no such entry.
    Accepted[ItemFace] = FromUtf8(FaceTypeToText(face));
    SetItem(ItemFace, Accepted[ItemFace]);
}

TFaceType THitValueList::GetFaceType() const {
    return TextToFaceType(Item(ItemFace).toStdString());
}

void THitValueList::SetRecordKind(int kind) {
    // A kind outside the table, such as 7, shows as an empty text. That text counts as accepted,
    // and GetRecordKind reads it as Practice.
    const bool known = kind >= 0 && kind < static_cast<int>(std::size(KindTexts));
    Accepted[ItemKind] = known ? QString::fromLatin1(KindTexts[kind]) : QString();
    SetItem(ItemKind, Accepted[ItemKind]);
}

int THitValueList::GetRecordKind() const {
    const QString text = Item(ItemKind);
    // The match is exact; AcceptListEntry has already brought typed text to the spelling of the
    // list.
    for (int kind = 0; kind < static_cast<int>(std::size(KindTexts)); ++kind)
        if (text == QLatin1String(KindTexts[kind]))
            return kind;
    return Practice;
}

void THitValueList::SetEnds(int ends) {
    // The field comes first, since setting the item runs the change handler, which reads the count
    // from it.
    Ends = ends;
    SetItem(ItemEnds, QString::number(ends));
    // With 12 ends of 6 shots this shows 72. While a first record is being filled the shots are
    // still 0, and SetShotsPerEnd then corrects the total.
    SetShotTotal(Ends * ShotsPerEnd);
}

void THitValueList::SetShotsPerEnd(int shots) {
    ShotsPerEnd = shots;
    SetItem(ItemShotsPerEnd, QString::number(shots));
    SetShotTotal(Ends * ShotsPerEnd);
}

// The total is for display: ReadShootRec does not copy it, and setting it leaves both counts
// alone.
void THitValueList::SetShotTotal(int total) {
    ShotTotal = total;
    SetItem(ItemShotTotal, QString::number(total));
}

void THitValueList::SetMemo(const std::string& text) {
    SetItem(ItemMemo, FromUtf8(text));
}

std::string THitValueList::GetMemo() const {
    return Item(ItemMemo).toStdString();
}

// For other keys, and for counts that are read-only, values is left as it came. The count and
// distance lists are suggestions, since only face and kind are limited to their lists.
void THitValueList::ListGetPickList(const QString& key, QStringList& values) const {
    if (key == KeyText(ItemDistance))
        values = DistanceList;
    else if (key == KeyText(ItemFace))
        values = FaceList;
    else if (key == KeyText(ItemKind))
        values = KindList;
    else if (key == KeyText(ItemEnds) && !ReadOnly[ItemEnds])
        values = EndCountList;
    else if (key == KeyText(ItemShotsPerEnd) && !ReadOnly[ItemShotsPerEnd])
        values = ShotCountList;
}

// A distance that the record cannot hold puts the last accepted one back (which
// runs this handler again); returns whether the change may go on.
bool THitValueList::AcceptDistance() {
    const QString text = Item(ItemDistance);
    bool ok = false;
    const int metres = text.toInt(&ok);
    // The new hit data dialog names a distance that is no number on OK. A record's
    // memo takes every edit at once, and would take none after such a distance:
    // there it is refused as it is entered.
    if (!ok && !ShootRec)
        return true;
    if (ok && metres >= 0 && metres <= MaxDistance) {
        Accepted[ItemDistance] = text;
        return true;
    }
    // Put back before the report, so the row already shows a valid distance while the default
    // message box is open.
    RestoreItem(ItemDistance, Accepted[ItemDistance]);
    ReportRefusal(DistanceRule());
    return false;
}

bool THitValueList::AcceptListEntry(int item, const QStringList& list) {
    const QString text = Item(item);
    // Also lets through texts that a setter stored without a list entry, such as the blank for an
    // unknown kind.
    if (text == Accepted[item])
        return true;
    for (const QString& entry : list) {
        if (text.compare(entry, Qt::CaseInsensitive) != 0)
            continue;
        // Typing "f80" matches F80, and the row is rewritten to the list's spelling without a
        // message.
        if (text != entry)
            RestoreItem(item, entry);
        Accepted[item] = entry;
        return true;
    }
    RestoreItem(item, Accepted[item]);
    ReportRefusal(tr("「%1」は %2 のどれかを選んでください。").arg(KeyText(item), list.join(QStringLiteral(", "))));
    return false;
}

void THitValueList::RestoreItem(int item, const QString& text) {
    // With signals blocked the correction does not run ListStringsChange again, so the repaint is
    // requested directly.
    const QSignalBlocker quiet(Grid);
    SetItem(item, text);
    Grid->viewport()->update();
}

// Takes over typed counts (the total item follows on Enter). Counts that are not
// positive whole numbers, or more shots than a record can hold, are refused: the
// items show the previous counts again and the user is told why.
bool THitValueList::AcceptCounts() {
    const QString endsText = Item(ItemEnds);
    const QString shotsText = Item(ItemShotsPerEnd);
    // A count is blank while the rows are first being filled or when the user has cleared it.
    // Nothing is copied then, and no message appears.
    if (endsText.isEmpty() || shotsText.isEmpty())
        return false;
    bool endsOk = false;
    bool shotsOk = false;
    const int a = endsText.toInt(&endsOk);
    const int b = shotsText.toInt(&shotsOk);
    QString refusal;
    // The product is compared as long long, because 100000 times 100000 is 10000000000 and would
    // overflow an int.
    if (!endsOk || !shotsOk || a <= 0 || b <= 0)
        refusal = tr("エンド数とショット数は 1 以上の整数で入力してください。");
    else if (static_cast<long long>(a) * b > MaxShotsInRecord)
        refusal = tr("ショット合計数は %1 本までです（%2 × %3 = %4 本）。")
                      .arg(MaxShotsInRecord)
                      .arg(a)
                      .arg(b)
                      .arg(static_cast<long long>(a) * b);
    if (!refusal.isEmpty()) {
        // Both counts go back, although only one may have been typed, because the limit applies to
        // their product.
        RestoreItem(ItemEnds, QString::number(Ends));
        RestoreItem(ItemShotsPerEnd, QString::number(ShotsPerEnd));
        ReportRefusal(refusal);
        return false;
    }
    if (a * b != ShotTotal) {
        Ends = a;
        ShotsPerEnd = b;
        ShotTotal = a * b;
    }
    return true;
}

// Copies the items into the bound record. An item that does not convert stops
// the copy, and the record keeps what it had.
void THitValueList::ListStringsChange() {
    // The first refusal ends the chain, so one edit brings up one message. ShootRec is tested last
    // so that the checks also run when no record is bound.
    if (!AcceptDistance() || !AcceptListEntry(ItemFace, FaceList) ||
        !AcceptListEntry(ItemKind, KindList) || !AcceptCounts() || !ShootRec)
        return;
    // Kept for the comparison below, since the copy overwrites the record.
    const TMemoList memo = ShootRec->Memo;
    const int ends = ShootRec->EndLmtNum;
    const int shotsPerEnd = ShootRec->ShtLmtInEnd;
    try {
        // ReadShootRec builds a separate record before the copy starts, so an exception from it
        // leaves the bound record untouched.
        CopyMemoItems(ReadShootRec(), *ShootRec);
    } catch (const std::invalid_argument&) {
        // Only the date can still fail here, and a record's window shows it
        // read-only; should it fail, the record keeps what it had.
        return;
    }
    // Decided by comparing values, so setting a row to what the record already holds reports
    // nothing.
    const bool changed = ShootRec->Memo != memo || ShootRec->EndLmtNum != ends ||
                         ShootRec->ShtLmtInEnd != shotsPerEnd;
    if (changed && !Showing && ReportChange)
        ReportChange();
}

// Writes the total from the count fields, which AcceptCounts does not do while the user types.
// Key_Enter is the key on the numeric pad.
void THitValueList::ListKeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        SetShotTotal(Ends * ShotsPerEnd);
}
