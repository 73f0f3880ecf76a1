// The print module's entry point, built into the module alone: the program
// finds it by its interface and prints through it. It keeps the printer chosen
// last for the rest of the run.
#pragma once

#include "printing/PrintModule.h"

#include <QObject>

#include <memory>

class QPrinter;

class TPrintPlugin : public QObject, public TPrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TPrintModule_iid)
    Q_INTERFACES(TPrintModule)

public:
    TPrintPlugin();
    ~TPrintPlugin() override;

    std::optional<int> Print(QWidget* parent, int mode, const TPages& pages) override;

private:
    std::unique_ptr<QPrinter> Printer;
};
