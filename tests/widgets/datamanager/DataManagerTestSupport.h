// A frame for the data manager tests: a main window with a document area, the
// tree, the tree manager, the data manager and the frame commands they enable;
// records and group files to open; answers to the questions and dialogs.
#pragma once

#include "datamanager/DatManager.h"
#include "document/ChildWin.h"
#include "files/HitSaveAndLoad.h"
#include "target/Target.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// A record with the given scores as its shots, named name.
inline TShootRec ScoredRecord(const std::string& name, const std::vector<std::uint8_t>& scores,
                              int shotsPerEnd = 6, int ends = 2) {
    TShootRec rec;
    rec.SetGridSize(shotsPerEnd, ends);
    rec.Memo.FileName = name;
    rec.Memo.Version = "1.2";
    rec.Memo.Date = 45000.5;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        TArrowPosRec& arrow = rec.Arrows[i + 1];
        arrow.Index = static_cast<int>(i + 1);
        arrow.PosX = 10 * static_cast<int>(i + 1);
        arrow.Score = scores[i];
        arrow.Counted = 1;
    }
    rec.ShotCount = static_cast<int>(scores.size());
    return rec;
}

// Answers the modal dialogs that open, one after another, each with its step;
// keeps the texts and captions of the message boxes it answered.
class TModalAnswers {
public:
    using TStep = std::function<void(QWidget*)>;
    explicit TModalAnswers(QList<TStep> steps) : Steps(std::move(steps)) { Arm(); }

    // A step that answers a message box with button.
    static TStep Box(QMessageBox::StandardButton button) {
        return [button](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            box->button(button)->click();
        };
    }
    // A step that answers a save dialog with a file name, or cancels it for an empty one.
    static TStep Save(const QString& fileName) {
        return [fileName](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (fileName.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(fileName);
            QMetaObject::invokeMethod(dialog, "accept");
        };
    }

    QStringList Texts;
    QStringList Details;
    QStringList Captions;
    QList<QMessageBox::Icon> Icons;
    int Answered = 0;
    bool Done() const { return Steps.isEmpty(); }

private:
    void Arm() {
        // The timer goes with the answers, so that none is left armed after them.
        QTimer::singleShot(5, &Context, [this] {
            if (Steps.isEmpty())
                return;
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == Last) {
                Arm();
                return;
            }
            Last = modal;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Texts << box->text();
                Details << box->detailedText();
                Captions << box->windowTitle();
                Icons << box->icon();
            }
            ++Answered;
            Steps.takeFirst()(modal);
            Arm();
        });
    }
    QList<TStep> Steps;
    QPointer<QWidget> Last;
    QObject Context;
};

// The answers to the message boxes, one step each.
namespace Answer {
using Steps = QList<TModalAnswers::TStep>;
inline const TModalAnswers::TStep Yes = TModalAnswers::Box(QMessageBox::Yes);
inline const TModalAnswers::TStep No = TModalAnswers::Box(QMessageBox::No);
inline const TModalAnswers::TStep Ok = TModalAnswers::Box(QMessageBox::Ok);
inline const TModalAnswers::TStep Cancel = TModalAnswers::Box(QMessageBox::Cancel);
} // namespace Answer

// The frame the managers work in, with the frame commands they enable by name.
class TDataFrame {
public:
    QMainWindow Frame;
    QMdiArea* Area = new QMdiArea;
    TFilesTreeView* Tree = new TFilesTreeView;
    TTvManager* TvMgr;
    TDatManager* DatMgr;
    QTemporaryDir Dir;

    TDataFrame() {
        Frame.setCentralWidget(Area);
        Frame.resize(800, 600);
        for (const char* name :
             {"FileSaveAsGroup", "FileSaveGroup", "FileSaveAs", "FileSave", "Printing",
              "FileSaveAll", "ViewZoomin", "WindowCascade", "FileCloseAll", "FileNew"}) {
            auto* action = new QAction(QString::fromLatin1(name), &Frame);
            action->setObjectName(QString::fromLatin1(name));
        }
        TvMgr = new TTvManager(Tree, &Frame);
        DatMgr = new TDatManager(&Frame, Area, TvMgr);
        Tree->setParent(&Frame);
        Tree->setGeometry(600, 0, 198, 400);
        Tree->show();
        Frame.show();
    }

    QString InDir(const QString& name) const { return Dir.filePath(name); }
    QAction* Action(const char* name) const {
        return Frame.findChild<QAction*>(QString::fromLatin1(name));
    }
    QString WriteHit(const QString& name, const TShootRec& rec) const {
        THitSaver(rec).SaveToFile(InDir(name).toStdString());
        return InDir(name);
    }
    // A group file of records and sub-groups of records.
    QString WriteGroup(const QString& name, const std::vector<TShootRec>& records,
                       const std::vector<TNestedGroup>& subs = {}) const {
        WriteGroupFile(InDir(name).toStdString(), records, subs);
        return InDir(name);
    }
    TFileNode* Node(const QString& text) const {
        for (TFileNode* node : Tree->AllNodes())
            if (node->Text() == text)
                return node;
        return nullptr;
    }
    QStringList Texts() const {
        QStringList texts;
        for (TFileNode* node : Tree->AllNodes())
            texts << QString(node->Level(), QLatin1Char('-')) + node->Text();
        return texts;
    }
    QStringList WindowTitles() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList titles;
        for (TMDIChild* child : DatMgr->Children())
            titles << child->Title();
        titles.sort();
        return titles;
    }
};
