// The program: one running instance, the main frame, and the files named on
// the command line; --version and --help are answered without a window.
#include "app/Application.h"
#include "app/FirstPaintExit.h"
#include "app/MainWin.h"
#include "app/ProgramFonts.h"
#include "app/ProgramOptions.h"
#include "app/ProgramSettings.h"
#include "app/ProgramStyle.h"
#include "app/ProgramTranslations.h"
#include "app/SingleInstance.h"

#include <QMessageBox>

#include <iostream>

int main(int argc, char** argv) {
    if (const auto exitCode = AnswerProgramOptions({argv + 1, argv + argc}, std::cout, std::cerr))
        return *exitCode;
    TApplication app(argc, argv);
    QApplication::setStyle(new TProgramStyle);
    app.setApplicationName(QStringLiteral("Zendro"));
    app.setDesktopFileName(QStringLiteral("zendro"));
    LoadProgramFonts();
    TProgramSettings settings;
    LoadTranslations(TMainForm::LanguageSetting(settings));

    const QStringList files = TMainForm::CommandLineFiles(QApplication::arguments().mid(1));
    TSingleInstance instance;
    if (!instance.Start()) {
        // Another start runs: it opens these files and comes to the front.
        if (instance.HandOver(files))
            return 0;
        QMessageBox::warning(nullptr, QStringLiteral("Zendro"),
                             QApplication::translate("main", "Zendro は既に起動していますが, "
                                                             "応答がありません."));
        return 1;
    }

    TMainForm form;
    form.KeepSettings(&settings);
    QObject::connect(&instance, &TSingleInstance::FilesHandedOver, &form,
                     &TMainForm::OpenHandedOverFiles);
    form.ShowWithFiles(files);
    TFirstPaintExit::InstallWhenAsked(form);
    return app.exec();
}
