#include "app/MainWin.h"

#include "app/AboutDlg.h"
#include "app/FocusReturn.h"
#include "app/LazyIconEngine.h"
#include "app/NewDlg.h"
#include "app/NewGrDlg.h"
#include "datamanager/DatManager.h"
#include "datamanager/TvManager.h"
#include "app/OptionDlg.h"
#include "app/ProgramSettings.h"
#include "app/ReadmeWindow.h"
#include "app/TrendCommand.h"
#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "document/TgtManager.h"
#include "files/HitSaveAndLoad.h"
#include "printing/PrnDlg.h"
#include "target/Target.h"
#include "views/AnalyzeGrid.h"
#include "views/HitAnalyzer.h"
#include "views/HitValueList.h"
#include "views/ScoreDataGrid.h"
#include "views/ScoreGrid.h"
#include "views/ValueListGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

TMainForm* MainForm = nullptr;

namespace {

const QString ProgramTitle = QStringLiteral("Zendro");

QString TrimTrailingBlanks(QString name) {
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

// The platform's tiling of count windows over area: rows = the whole part of the
// square root of count in each column and count / rows columns side by side, or
// the two numbers exchanged when the windows go one above the other. The windows
// fill the columns from the left, each from the top, and the last column takes
// all that remain.
QList<QRect> TileRects(const QRect& area, int count, bool oneAboveTheOther) {
    QList<QRect> rects;
    if (count <= 0)
        return rects;
    int rows = static_cast<int>(std::sqrt(count));
    int columns = count / rows;
    if (oneAboveTheOther)
        std::swap(rows, columns);
    const int width = area.width() / columns;
    for (int column = 0; column < columns; ++column) {
        const int inColumn = column == columns - 1 ? count - static_cast<int>(rects.size()) : rows;
        const int height = area.height() / inColumn;
        for (int row = 0; row < inColumn; ++row)
            rects << QRect(area.left() + column * width, area.top() + row * height, width, height);
    }
    return rects;
}

// The platform's cascade of count windows over area, each next window one step
// further right and lower: every window is as large as the area less a number
// of steps, a third of the area's height in steps, and after that many steps the
// next window starts again at the top left.
QList<QRect> CascadeRects(const QRect& area, int count, int step) {
    const int steps = area.height() / (3 * std::max(1, step));
    const QSize size(area.width() - steps * step, area.height() - steps * step);
    QList<QRect> rects;
    for (int i = 0; i < count; ++i) {
        const int offset = step * (i % (steps + 1));
        rects << QRect(area.topLeft() + QPoint(offset, offset), size);
    }
    return rects;
}

// Every command of the frame: its name, caption, hint ("short|long": the short
// part as tool tip, the long part in the status bar), shortcut, picture and
// handler. A command without a handler here stays disabled until the part that
// runs it connects to it.
struct TActionSpec {
    const char* Name;
    const char* Caption;
    const char* Hint;
    const char* Shortcut;
    const char* Icon;
    void (TMainForm::*Handler)();
    bool Checkable = false;
};

// A menu of the menu bar or a submenu (named, with a caption and entries), or
// an entry: an action's name, or "-" for a separator.
struct TMenuSpec {
    std::string Name;
    const char* Caption = nullptr;
    const char* Hint = "";
    const char* Icon = "";
    std::vector<TMenuSpec> Items = {};
};

// The four tool bars: band 0 to 2 in one row, the window bar in the next.
struct TBandSpec {
    const char* Name;
    const char* Title;
    int Width;
    std::vector<const char*> Actions;
};

// The tables of commands, menus and tool bars. Their TR() texts are
// TMainForm's, which the frame translates with tr(); declared in this holder,
// they are found as TMainForm's by lupdate too.
struct TFrameTables {
    Q_DECLARE_TR_FUNCTIONS(TMainForm)

public:
    static const TActionSpec ActionTable[];
    static std::vector<TMenuSpec> MenuBarTable();
    static const TBandSpec BandTable[];
};

#define TR(text) QT_TRANSLATE_NOOP("TMainForm", text)
using M = TMainForm;
const TActionSpec TFrameTables::ActionTable[] = {
    {"FileNew", TR("新規作成(&N)"), TR("新規作成|新しいファイルを作成"), "Ctrl+N", "new",
     &M::FileNewExecute},
    {"FileOpenOfHit", TR("Hitデータを開く(&O)..."), TR("開く|Hitデータを開く"), "Ctrl+O", "open",
     &M::FileOpenOfHitExecute},
    {"FileOpenOfGroup", TR("グループを開く(&G)..."), TR("開く|グループを開く"), "Ctrl+G", "open",
     &M::FileOpenOfGroupExecute},
    {"FileOpen", TR("FileOpen"), TR("開く|データを開く"), "", "open", &M::FileOpenExecute},
    {"FileClose", TR("閉じる(&C)"), TR("閉じる|現在のファイルを閉じる"), "Ctrl+F4", "", nullptr},
    {"FileSave", TR("上書き保存(&S)"), TR("上書き保存|現在のファイルを保存"), "Ctrl+S", "save",
     &M::FileSaveExecute},
    {"FileSaveAs", TR("名前を付けて保存"), TR("名前を付けて保存|現在のファイルを別名で保存"), "",
     "save", &M::FileSaveAsExecute},
    {"FileSaveGroup", TR("グループを上書き保存(&T)"),
     TR("グループを保存|選択したグループを保存"), "", "savegroup", nullptr},
    {"FileSaveAsGroup", TR("グループに名前を付けて保存(&E)..."),
     TR("グループに名前を付けて保存|選択したグループに名前を付けて保存"), "", "savegroup", nullptr},
    {"FileSaveAll", TR("すべて保存(&V)"), "", "", "", nullptr},
    {"FileCloseAll", TR("すべて閉じる(&L)"), TR("すべて閉じる|すべてのファイルを閉じる"), "", "",
     nullptr},
    {"Printing", TR("印刷(&P)..."), TR("印刷|選択した的中データを印刷"), "Ctrl+P", "print",
     nullptr},
    {"FileExit", TR("終了(&X)"), TR("終了|アプリケーションを終了"), "", "", &M::FileExitExecute},
    {"Edit_Undo", TR("元に戻す(&Z)"), TR("元に戻す|元に戻します"), "Ctrl+Z", "undo", nullptr},
    {"Edit_ReDo", TR("やり直す(&Y)"), TR("やり直す|やり直します"), "Ctrl+Y", "redo", nullptr},
    {"Edit_Move", TR("的中を移動する(&R)"), TR("的中を移動|的中を移動します"), "Ctrl+R", "",
     nullptr},
    {"Edit_CopyTargetHard", TR("画面コピー"), "", "Ctrl+C", "", nullptr},
    {"Edit_CopyTargetMetafile", TR("メタファイルコピー"), "", "Ctrl+Shift+C", "", nullptr},
    {"Edit_CopyScoreHard", TR("画面コピー"), "", "Ctrl+K", "", nullptr},
    {"Edit_CopyScoreMetafile", TR("メタファイルコピー"), "", "Ctrl+Shift+K", "", nullptr},
    {"Edit_CopyScoreData", TR("データコピー for Excel"), "", "Ctrl+Alt+K", "", nullptr},
    {"Edit_CopyStatHard", TR("画面コピー"), "", "Ctrl+J", "", nullptr},
    {"Edit_CopyStatMetafile", TR("メタファイルコピー"), "", "Ctrl+Shift+J", "", nullptr},
    {"Edit_CopyStatData", TR("データコピー for Excel"), "", "Ctrl+Alt+J", "", nullptr},
    {"Edit_CopyAnalysisHard", TR("画面コピー"), "", "Ctrl+L", "", nullptr},
    {"Edit_CopyAnalysisMetafile", TR("メタファイルコピー"), "", "Ctrl+Shift+L", "", nullptr},
    {"Edit_CopyAnalysisData", TR("データコピー for Excel"), "", "Ctrl+Alt+L", "", nullptr},
    {"Edit_CopyMemoHard", TR("画面コピー"), "", "Ctrl+M", "", nullptr},
    {"Edit_CopyMemoMetafile", TR("メタファイルコピー"), "", "Ctrl+Shift+M", "", nullptr},
    {"Edit_CopyMemoData", TR("データコピー for Excel"), "", "Ctrl+Alt+M", "", nullptr},
    {"ViewTreeViewOfFiles", TR("データマネージャ(&D)"), TR("|データマネージャを表示"), "Ctrl+F",
     "datamanager", &M::ViewTreeViewOfFilesExecute, true},
    {"ViewZoomin", TR("拡大"), TR("拡大"), "Ctrl+I", "zoomin", &M::ViewZoominExecute},
    {"ViewZoomout", TR("縮小"), TR("縮小"), "Ctrl+U", "zoomout", &M::ViewZoomoutExecute},
    {"ViewFitFace", TR("ウィンドウに合わせる"),
     TR("ウィンドウに合わせる|ターゲットをウィンドウの大きさに合わせる"), "Ctrl+0", "fitface",
     &M::ViewFitFaceExecute},
    {"ViewScoreGrid", TR("スコアノート(&G)"), TR("スコアグリッドを表示"), "Ctrl+W", "scorenote",
     &M::ViewScoreGridExecute},
    {"ViewScoreBoard", TR("スコアボード(&B)"), TR("スコアボードを表示"), "Ctrl+B", "scoreboard",
     &M::ViewScoreBoardExecute},
    {"ViewTrend", TR("トレンド(&T)..."), TR("トレンド|グループの記録の推移を表示"), "", "",
     &M::ViewTrendExecute},
    {"ViewStdBar", TR("標準"), TR("標準バーを表示"), "", "", &M::ViewBandExecute, true},
    {"ViewViewBar", TR("表示"), TR("表示バーを表示"), "", "", &M::ViewBandExecute, true},
    {"ViewToolsBar", TR("ツール"), TR("ツールバーを表示"), "", "", &M::ViewBandExecute, true},
    {"ViewWindowBar", TR("ウィンドウバー"), TR("ウインドウバーを表示"), "", "", &M::ViewBandExecute,
     true},
    {"ToolAnalizer", TR("アナライザー(&A)"), TR("解析|的中ばらつきを解析"), "", "analyzer",
     &M::ToolAnalizerExecute},
    {"ToolArrowHoles", TR("的中孔(&H)"), TR("的中孔|的中孔を表示"), "", "arrowholes",
     &M::ToolArrowHolesExecute},
    {"ToolArrowIndex", TR("インデックス"), TR("インデックス|インデックスを表示"), "", "index",
     &M::ToolArrowIndexExecute},
    {"ToolOption", TR("表示オプション(&O)..."), TR("表示オプション|表示オプションの一括設定"), "F9",
     "option", &M::ToolOptionExecute},
    {"WindowCascade", TR("重ねて表示(&C)"), TR("重ねて表示"), "", "cascade",
     &M::WindowCascadeExecute},
    {"WindowTileHorizontal", TR("上下に並べて表示(&H)"), TR("上下に並べて表示"), "",
     "tilehorizontal", &M::WindowTileHorizontalExecute},
    {"WindowTileVertical", TR("左右に並べて表示(&V)"), TR("左右に並べて表示"), "", "tilevertical",
     &M::WindowTileVerticalExecute},
    {"WindowMinimizeAll", TR("すべてを最小化(&M)"), TR("最小化"), "", "",
     &M::WindowMinimizeAllExecute},
    {"HelpReadme", TR("Readme.txtを表示する..."), "", "", "", &M::HelpReadmeExecute},
    {"HelpAbout1", TR("バージョン情報(&A)..."),
     TR("バージョン情報|プログラムの情報，バージョン番号，および著作権を表示します"), "",
     "datamanager", &M::HelpAbout1Execute},
    {"Tab_Select", TR("印刷選択"), "", "", "", nullptr},
    {"Tab_Close", TR("閉じる"), "", "", "", &M::Tab_CloseExecute},
    {"TreeViewNewGr", TR("グループ(.HGR)を新規追加"), TR("新規作成|新しいグループを作成"), "",
     "newnode", nullptr},
    {"TreeViewNewNode", TR("TreeViewNewNode"), "", "", "newnode", nullptr},
    {"TreeViewDeleteNode", TR("削除..."), "", "", "delete", nullptr},
    {"TreeViewSort", TR("並べ替え"), TR("データを並び替える"), "", "sort", nullptr},
    {"TreeViewInfoGridShow", TR("TreeViewInfoGrid"), TR("合計点を表示"), "", "infogrid", nullptr},
    {"TreeViewInfoGridHide", TR("グリッドを隠す"), "", "", "", nullptr},
    {"TreeViewInfoGridPoints", TR("合計点"), TR("合計点を表示"), "", "", nullptr},
    {"TreeViewInfoGridHits", TR("ヒット数"), TR("ヒット数を表示"), "", "", nullptr},
    {"TreeViewInfoGridXs", TR("X金数"), TR("X金数を表示"), "", "", nullptr},
    {"TreeViewInfoGridTens", TR("10金数"), TR("10金数を表示"), "", "", nullptr},
    {"TreeViewInfoGridNines", TR("9金数"), TR("9金数を表示"), "", "", nullptr},
    {"TreeViewExpand", TR("ツリーを展開する"), TR("ノードを展開する"), "", "expand", nullptr},
    {"TreeViewCollapse", TR("ツリーを折りたたむ"), TR("ノードを折りたたむ"), "", "collapse",
     nullptr},
    {"TreeViewChkBoxSelect", TR("全てを選択"), "", "", "", nullptr},
    {"TreeViewChkBoxNotSelect", TR("全てを選択解除"), "", "", "", nullptr},
    {"TreeViewSave", TR("保存する..."), "", "", "", nullptr},
    {"TreeViewRename", TR("名前の変更"), "", "", "", nullptr},
};

// A copy submenu of the edit menu: the image, metafile and (but for the target)
// data forms of one subject.
TMenuSpec CopyMenu(const std::string& subject, const char* caption) {
    TMenuSpec menu{"Edit_Copy" + subject, caption};
    for (const char* form : {"Hard", "Metafile", "Data"})
        if (subject != "Target" || std::strcmp(form, "Data") != 0)
            menu.Items.push_back({menu.Name + form});
    return menu;
}

std::vector<TMenuSpec> TFrameTables::MenuBarTable() {
    return {
        {"FileMenu",
         TR("ファイル(&F)"),
         TR("ファイル関連のコマンド"),
         "",
         {{"FileNew"},
          {"FileOpenOfHit"},
          {"FileOpenOfGroup"},
          {"RecentFilesMenu", TR("最近使ったファイル")},
          {"-"},
          {"FileSave"},
          {"FileSaveGroup"},
          {"FileSaveAs"},
          {"FileSaveAsGroup"},
          {"FileSaveAll"},
          {"-"},
          {"Printing"},
          {"-"},
          {"FileClose"},
          {"FileCloseAll"},
          {"-"},
          {"FileExit"}}},
        {"EditMenu",
         TR("編集(&E)"),
         TR("編集関連のコマンド"),
         "redo",
         {{"Edit_Undo"},
          {"Edit_ReDo"},
          {"-"},
          {"Edit_Move"},
          {"-"},
          {"Edit_Copy",
           TR("コピー"),
           TR("コピー|各種コピーをします"),
           "copy",
           {CopyMenu("Target", TR("ターゲットをコピー")),
            {"-"},
            CopyMenu("Score", TR("スコア得点をコピー")),
            CopyMenu("Stat", TR("スコア集計をコピー")),
            {"-"},
            CopyMenu("Analysis", TR("解析結果表をコピー")),
            {"-"},
            CopyMenu("Memo", TR("メモをコピー"))}}}},
        {"ViewMenu",
         TR("表示(&V)"),
         TR("表示関連のコマンド"),
         "",
         {{"ViewTreeViewOfFiles"},
          {"-"},
          {"ViewZoomin"},
          {"ViewZoomout"},
          {"ViewFitFace"},
          {"-"},
          {"ViewScoreGrid"},
          {"ViewScoreBoard"},
          {"-"},
          {"ViewTrend"},
          {"-"},
          {"ToolBarMenu",
           TR("ツールバー(&R)"),
           "",
           "",
           {{"ViewStdBar"}, {"ViewViewBar"}, {"ViewToolsBar"}, {"ViewWindowBar"}}}}},
        {"ToolMenu",
         TR("ツール(&T)"),
         TR("各種ツールのコマンド"),
         "",
         {{"ToolAnalizer"}, {"ToolArrowHoles"}, {"ToolArrowIndex"}, {"-"}, {"ToolOption"}}},
        {"WindowMenu",
         TR("ウィンドウ(&W)"),
         TR("ウィンドウ関連のコマンド"),
         "",
         {{"WindowCascade"},
          {"WindowTileHorizontal"},
          {"WindowTileVertical"},
          {"WindowMinimizeAll"}}},
        {"HelpMenu",
         TR("ヘルプ(&H)"),
         TR("ヘルプトピック"),
         "",
         {{"HelpReadme"}, {"-"}, {"HelpAbout1"}}},
    };
}

const TBandSpec TFrameTables::BandTable[] = {
    {"ToolBar_STD",
     TR("標準"),
     208,
     {"FileNew", "FileOpen", "FileSave", "Printing", "-", "WindowCascade", "WindowTileHorizontal",
      "WindowTileVertical"}},
    {"ToolBar_View",
     TR("表示"),
     148,
     {"ViewZoomin", "ViewZoomout", "ViewFitFace", "-", "ViewScoreGrid", "ViewScoreBoard",
      "ViewTreeViewOfFiles"}},
    {"ToolBar_Tool",
     TR("ツール"),
     156,
     {"ToolArrowHoles", "ToolAnalizer", "ToolArrowIndex", "ToolOption"}},
};
// The actions that show or hide each band.
const char* const BandActions[] = {"ViewStdBar", "ViewViewBar", "ViewToolsBar", "ViewWindowBar"};

#undef TR

// The display options kept between runs, one row each: the key in the
// settings and the frame's default that it keeps.
struct TKeptOption {
    const char* Key;
    bool TMainForm::*Default;
};
const TKeptOption KeptOptions[] = {
    {"Display/ShowGrid", &TMainForm::DefShowGrid},
    {"Display/ArrowHoles", &TMainForm::DefArrowHoles},
    {"Display/ArrowIndex", &TMainForm::DefArrowIndex},
    {"Display/ShowScoreNote", &TMainForm::DefShowScoreNote},
    {"Display/ShowScoreBoard", &TMainForm::DefShowScoreBoard},
    {"Display/PinScoreNote", &TMainForm::DefPinScoreNote},
    {"Display/FitFace", &TMainForm::DefFitFace},
    {"Display/ConfirmOverwrite", &TMainForm::DefConfirmOverwrite},
};

QIcon ProgramIcon(const char* name) {
    return TLazyIconEngine::Icon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), FMdiArea(new QMdiArea), FTgtMgr(new TTgtManager(FMdiArea, this)) {
    Q_INIT_RESOURCE(icons);
    MainForm = this;
    setWindowTitle(ProgramTitle);
    setWindowIcon(ProgramIcon("zendro"));
    setAcceptDrops(true);
    resize(600, 400);
    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreateFileListPanel();
    CreateStatusBar();
    ConnectPrintingAndCopies();
    connect(FMdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::SubWindowActivated);
    connect(FTgtMgr, &TTgtManager::ToolArrowHolesRequested, this,
            &TMainForm::ToolArrowHolesExecute);
    connect(FTgtMgr, &TTgtManager::ToolArrowIndexRequested, this,
            &TMainForm::ToolArrowIndexExecute);
    connect(FTgtMgr, &TTgtManager::ToolAnalizerRequested, this, &TMainForm::ToolAnalizerExecute);
    connect(FTgtMgr, &TTgtManager::StatusBarChanged, this, &TMainForm::UpdateStatusPanels);
    ConnectDataCommands();
    MenuUpdate();
    new TFocusReturn(this);
}

TMainForm::~TMainForm() {
    // The windows and managers are destroyed with the frame, and an editor still
    // open commits its text as they go; the frame no longer follows them.
    FMdiArea->disconnect(this);
    FDatMgr->disconnect(this);
    for (QMdiSubWindow* window : FMdiArea->findChildren<QMdiSubWindow*>())
        window->disconnect(this);
    if (MainForm == this)
        MainForm = nullptr;
}

// ---- Actions, menus, tool bars, panel and status bar ----

void TMainForm::CreateActions() {
    for (const TActionSpec& spec : TFrameTables::ActionTable) {
        auto* action = new QAction(tr(spec.Caption), this);
        action->setObjectName(QLatin1String(spec.Name));
        action->setShortcut(QKeySequence(QLatin1String(spec.Shortcut)));
        if (*spec.Icon)
            action->setIcon(ProgramIcon(spec.Icon));
        SetHint(action, tr(spec.Hint));
        action->setCheckable(spec.Checkable);
        action->setEnabled(spec.Handler != nullptr);
        // Before the command runs, so that it sees a memo item typed and not entered.
        connect(action, &QAction::triggered, this, &TMainForm::CommitMemoEdits);
        if (spec.Handler)
            connect(action, &QAction::triggered, this, spec.Handler);
        Actions.insert(action->objectName(), action);
    }
    // Undo, redo and moving a shot are the target manager's.
    for (QAction* edit : {Action("Edit_Undo"), Action("Edit_ReDo"), Action("Edit_Move")})
        edit->setEnabled(true);
    connect(Action("Edit_Undo"), &QAction::triggered, FTgtMgr, &TTgtManager::EditUndoClick);
    connect(Action("Edit_ReDo"), &QAction::triggered, FTgtMgr, &TTgtManager::EditRedoClick);
    connect(Action("Edit_Move"), &QAction::triggered, FTgtMgr, &TTgtManager::EditMoveClick);
    for (const char* band : {"ViewStdBar", "ViewViewBar", "ViewToolsBar"})
        Action(QLatin1String(band))->setChecked(true);
}

void TMainForm::CreateMenus() {
    const std::function<void(QMenu*, const TMenuSpec&)> fill = [&](QMenu* menu,
                                                                   const TMenuSpec& spec) {
        menu->setObjectName(QString::fromStdString(spec.Name));
        // A menu bar shows a menu's picture instead of its caption, so only submenus take one.
        if (*spec.Icon && menu->parent() != menuBar())
            menu->setIcon(ProgramIcon(spec.Icon));
        const QString hint = tr(spec.Hint);
        menu->menuAction()->setStatusTip(hint.mid(hint.indexOf(QLatin1Char('|')) + 1));
        for (const TMenuSpec& item : spec.Items) {
            if (item.Caption)
                fill(menu->addMenu(tr(item.Caption)), item);
            else if (item.Name == "-")
                menu->addSeparator();
            else
                menu->addAction(Action(QString::fromStdString(item.Name)));
        }
    };
    for (const TMenuSpec& spec : TFrameTables::MenuBarTable())
        fill(menuBar()->addMenu(tr(spec.Caption)), spec);

    // The target manager enables the edit items when the menu opens.
    const auto menu = [this](const char* name) { return findChild<QMenu*>(name)->menuAction(); };
    connect(findChild<QMenu*>("EditMenu"), &QMenu::aboutToShow, FTgtMgr,
            &TTgtManager::EditMenuClick);
    FTgtMgr->SetEditMenuItems({Action("Edit_Undo"), Action("Edit_ReDo"), menu("Edit_Copy"),
                               menu("Edit_CopyScore"), menu("Edit_CopyStat"),
                               menu("Edit_CopyAnalysis"), menu("Edit_CopyMemo")});
    QMenu* window = findChild<QMenu*>("WindowMenu");
    connect(window, &QMenu::aboutToShow, this, [this, window] { ListWindowsInMenu(window); });
    QMenu* recent = findChild<QMenu*>("RecentFilesMenu");
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentFilesMenu(recent); });
}

void TMainForm::ConnectPrintingAndCopies() {
    FTgtMgr->WireCopyActions([this](const QString& name) { return Action(name); });
    connect(Action("Printing"), &QAction::triggered, this, &TMainForm::PrintingExecute);
    // The records ticked for printing in the data manager tree, in the tree's order.
    FTgtMgr->SetCheckedTargets([this] { return FTvMgr->PrintTargets(); });
}

void TMainForm::PrintingExecute() {
    if (!Printer)
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    TPrnDlgForm dialog(
        *Printer,
        [this](int mode, QPrinter& printer, const TPageProgress& progress) {
            return FTgtMgr->PrintTargets(mode, printer, progress);
        },
        this);
    dialog.SetPrintMode(PrintMode);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintMode = dialog.PrintMode();
    SaveSettings();
}

void TMainForm::CreateToolBars() {
    for (const TBandSpec& spec : TFrameTables::BandTable) {
        auto* bar = new QToolBar(tr(spec.Title), this);
        bar->setObjectName(QLatin1String(spec.Name));
        bar->setIconSize(QSize(16, 16));
        bar->setMinimumSize(spec.Width, 22);
        for (const char* name : spec.Actions) {
            if (std::strcmp(name, "-") == 0)
                bar->addSeparator();
            else
                bar->addAction(Action(QLatin1String(name)));
        }
        addToolBar(bar);
        Bands << bar;
    }
    // The open button drops down the kind of file it opens next.
    PpMenu_FileOpen = new QMenu(this);
    auto* kinds = new QActionGroup(this);
    const std::pair<const char*, const char*> openKinds[] = {
        {"Open_Hit", QT_TR_NOOP("的中データ(.HIT)を開く(&O)...")},
        {"Open_Group", QT_TR_NOOP("グループを開く(&G)...")}};
    for (const auto& [name, caption] : openKinds) {
        QAction* item = PpMenu_FileOpen->addAction(tr(caption));
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        kinds->addAction(item);
        Actions.insert(item->objectName(), item);
    }
    Action("Open_Group")->setChecked(true);
    connect(Action("Open_Hit"), &QAction::triggered, Action("FileOpenOfHit"), &QAction::trigger);
    connect(Action("Open_Group"), &QAction::triggered, Action("FileOpenOfGroup"),
            &QAction::trigger);
    auto* openButton = qobject_cast<QToolButton*>(Bands[0]->widgetForAction(Action("FileOpen")));
    openButton->setMenu(PpMenu_FileOpen);
    openButton->setPopupMode(QToolButton::MenuButtonPopup);

    // The window bar: a row of its own, one button per document window, hidden at first.
    addToolBarBreak();
    ToolBar_Window = new QToolBar(tr("ウィンドウ"), this);
    ToolBar_Window->setObjectName(QStringLiteral("ToolBar_Window"));
    ToolBar_Window->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar_Window->setMinimumSize(520, 22);
    addToolBar(ToolBar_Window);
    Bands << ToolBar_Window;
    ToolBar_Window->hide();
    PpMenu_ToolWindow = new QMenu(this);
    PpMenu_ToolWindow->addAction(Action("Tab_Select"));
    PpMenu_ToolWindow->addSeparator();
    PpMenu_ToolWindow->addAction(Action("Tab_Close"));
}

void TMainForm::CreateFileListPanel() {
    FSplitterOfFileList = new QSplitter(Qt::Horizontal);
    FSplitterOfFileList->setObjectName(QStringLiteral("SplitterOfFileList"));
    FSplitterOfFileList->setHandleWidth(5);
    FSplitterOfFileList->setChildrenCollapsible(false);
    FPanelOfFileList = new QFrame;
    FPanelOfFileList->setObjectName(QStringLiteral("PanelOfFileList"));
    auto* layout = new QVBoxLayout(FPanelOfFileList);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* caption = new QHBoxLayout;
    auto* label = new QLabel(tr("  データマネージャ"));
    label->setObjectName(QStringLiteral("LabelOfFileList"));
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("ImageOfFileListPanelClose"));
    close->setIcon(ProgramIcon("panelclose"));
    close->setIconSize(QSize(12, 12));
    close->setFixedSize(12, 12);
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [this] {
        ShowFileListPanel(false);
        FileListWanted = false;
    });
    caption->addWidget(label, 1);
    caption->addWidget(close, 0, Qt::AlignTop | Qt::AlignRight);
    layout->addLayout(caption);
    FTreeViewOfFiles = new TFilesTreeView;
    FTreeViewOfFiles->setObjectName(QStringLiteral("TreeViewOfFiles"));
    FTvMgr = new TTvManager(FTreeViewOfFiles, this);
    FTgtMgr->SetFocusKeeper(FTreeViewOfFiles);
    FDatMgr = new TDatManager(this, FMdiArea, FTvMgr);
    layout->addWidget(FTvMgr->CreateToolBar(FPanelOfFileList));
    layout->addWidget(FTreeViewOfFiles, 1);
    // The caption row stays at the top; what the data manager adds fills the rest.
    layout->setAlignment(caption, Qt::AlignTop);
    FSplitterOfFileList->addWidget(FMdiArea);
    FSplitterOfFileList->addWidget(FPanelOfFileList);
    FSplitterOfFileList->setStretchFactor(0, 1);
    FSplitterOfFileList->setStretchFactor(1, 0);
    setCentralWidget(FSplitterOfFileList);
    FPanelOfFileList->hide();
}

void TMainForm::CreateStatusBar() {
    AnalyzerPanel = new QLabel(this);
    ArrowHolesPanel = new QLabel(this);
    ArrowIndexPanel = new QLabel(this);
    for (QLabel* panel : {AnalyzerPanel, ArrowHolesPanel, ArrowIndexPanel}) {
        // 80 pixels each, the text 2 pixels in from the panel's left edge.
        panel->setFixedWidth(80);
        panel->setIndent(2);
        statusBar()->addPermanentWidget(panel);
    }
    auto* last = new QLabel(this);
    last->setFixedWidth(22);
    statusBar()->addPermanentWidget(last);
}

QMenu* TMainForm::createPopupMenu() {
    auto* menu = new QMenu(this);
    for (const char* name : BandActions)
        menu->addAction(Action(QLatin1String(name)));
    return menu;
}

void TMainForm::MenuUpdate() {
    FDatMgr->MenuUpdate();
}

void TMainForm::ViewCommandsEnabled(bool enabled) {
    ToolBar_Window->setVisible(enabled);
    Action("ViewWindowBar")->setChecked(enabled);
    if (!enabled)
        ShowFileListPanel(false);
}

void TMainForm::ConnectDataCommands() {
    TDatManager* data = FDatMgr;
    TTvManager* tree = FTvMgr;
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"FileSaveGroup", [data] { data->SaveSelectedGroup(); }},
        {"FileSaveAsGroup",
         [data, this] { data->SaveGroupAs(FTreeViewOfFiles->SelectedNode()); }},
        {"FileSaveAll", [data] { data->SaveAll(); }},
        {"FileCloseAll", [data] { data->CloseAll(); }},
        {"FileClose", [this] { Tab_CloseExecute(); }},
        {"Tab_Select",
         [tree, this] { tree->SetChecks(tree->NodeOfWindow(ActiveChild()), true); }},
        {"TreeViewNewGr", [tree, this] { TreeViewNewGrExecute(this, *tree, NewGroupNumber); }},
    };
    for (const auto& [name, run] : commands) {
        QAction* action = Action(QLatin1String(name));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, run);
    }
    FDatMgr->SetWindowCreator(
        [this](const QString& fileName, bool isNew) { return CreateChildWindow(fileName, isNew); });
    FDatMgr->SetResaveQuestion([this] { return DefConfirmOverwrite; });
    connect(FDatMgr, &TDatManager::ViewCommandsEnabled, this, &TMainForm::ViewCommandsEnabled);
    // What was opened shows in the data manager, unless the user keeps it closed,
    // and heads the recent files.
    connect(FDatMgr, &TDatManager::FileOpened, this, [this](const QString& fileName) {
        if (FileListWanted && !Action("ViewTreeViewOfFiles")->isChecked())
            Action("ViewTreeViewOfFiles")->trigger();
        Recent.Add(fileName);
        SaveSettings();
    });
    connect(FDatMgr, &TDatManager::StatusBarChanged, this, &TMainForm::UpdateStatusPanels);
    connect(FDatMgr, &TDatManager::StatusMessage, statusBar(), [this](const QString& text) {
        SaveMessageChild = ActiveChild();
        statusBar()->showMessage(text);
    });
    connect(FTreeViewOfFiles, &QTreeWidget::itemSelectionChanged, this,
            &TMainForm::UpdateSaveButton);
    // The popup's entry point of the window bar button shows the print tick it would set.
    connect(PpMenu_ToolWindow, &QMenu::aboutToShow, this, [this] {
        const TFileNode* node = FTvMgr->NodeOfWindow(ActiveChild());
        if (node && node->IsHit())
            Action("Tab_Select")->setText(node->IsChecked() ? tr("印刷選択解除") : tr("印刷選択"));
    });
}

void TMainForm::UpdateSaveButton() {
    const TFileNode* node = FTreeViewOfFiles->SelectedNode();
    auto* button = qobject_cast<QToolButton*>(Bands[0]->widgetForAction(Action("FileSave")));
    if (!button || !node)
        return;
    if (node->IsGroup())
        button->setDefaultAction(Action("FileSaveGroup"));
    else if (node->IsHit())
        button->setDefaultAction(Action("FileSave"));
}

void TMainForm::CommitMemoEdits() {
    for (TMDIChild* child : Children())
        child->CommitMemoEdit();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    CommitMemoEdits();
    if (FDatMgr->CloseQueryAll()) {
        SaveSettings();
        event->accept();
    } else {
        event->ignore();
    }
}

void TMainForm::ShowFileListPanel(bool show) {
    if (show == FPanelOfFileList->isVisibleTo(this)) {
        Action("ViewTreeViewOfFiles")->setChecked(show);
        return;
    }
    // The panel comes back as wide as it was when it closed.
    if (!show)
        FileListWidth = FPanelOfFileList->width();
    FPanelOfFileList->setVisible(show);
    if (show) {
        const int total = FSplitterOfFileList->width() - FSplitterOfFileList->handleWidth();
        FSplitterOfFileList->setSizes({total - FileListWidth, FileListWidth});
    }
    // The document area takes its new width now, not at the splitter's next
    // layout, so that windows tiled again right after fill it.
    FSplitterOfFileList->refresh();
    Action("ViewTreeViewOfFiles")->setChecked(show);
}

void TMainForm::ViewTreeViewOfFilesExecute() {
    ShowFileListPanel(FPanelOfFileList->isHidden());
    FileListWanted = FPanelOfFileList->isVisibleTo(this);
    if (FileListWanted) {
        FTvMgr->RefreshTree();
        FTreeViewOfFiles->ExpandAll();
    }
    RepeatTiling();
}

void TMainForm::RepeatTiling() {
    if (FWindowLayout == 0)
        Action("WindowTileVertical")->trigger();
    else if (FWindowLayout == 1)
        Action("WindowTileHorizontal")->trigger();
}

void TMainForm::ViewBandExecute() {
    for (int band = 0; band < Bands.size(); ++band)
        Bands[band]->setVisible(Action(QLatin1String(BandActions[band]))->isChecked());
}

void TMainForm::ListWindowsInMenu(QMenu* menu) {
    qDeleteAll(WindowListItems);
    WindowListItems.clear();
    const QList<QMdiSubWindow*> windows = FMdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    WindowListItems << menu->addSeparator();
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        QString title = window->windowTitle();
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(title));
        item->setCheckable(true);
        item->setChecked(window == FMdiArea->activeSubWindow());
        // Every sub-window holds a document window, which comes back as from its button.
        connect(item, &QAction::triggered, window,
                [window] { static_cast<TMDIChild*>(window->widget())->BringToFront(); });
        WindowListItems << item;
    }
}

// ---- Document windows ----

QList<TMDIChild*> TMainForm::Children() const {
    QList<TMDIChild*> children;
    for (QMdiSubWindow* window : FMdiArea->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (auto* child = qobject_cast<TMDIChild*>(window->widget()))
            children.prepend(child);
    return children;
}

TMDIChild* TMainForm::ActiveChild() const {
    const QList<TMDIChild*> children = Children();
    return children.isEmpty() ? nullptr : children.first();
}

TMDIChild* TMainForm::CreateChildWindow(const QString& fileName, bool isNew) {
    const QString name = TrimTrailingBlanks(fileName);
    if (name.isEmpty())
        return nullptr;
    auto* child = new TMDIChild;
    child->SetModified(isNew);
    child->SetTitle(isNew ? NewHitFileName : QFileInfo(name).completeBaseName());
    child->SetPath(isNew ? QString() : name);
    QMdiSubWindow* window = FMdiArea->addSubWindow(child);
    window->setWindowTitle(name);
    // The size it comes back to from maximized or minimized.
    window->resize(window->sizeHint());
    // Ctrl+W shows the score note and Ctrl+F4 closes through the frame's command,
    // from wherever the keyboard is: the sub-window's own menu takes neither.
    for (QAction* action : window->systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        for (const char* command : {"ViewScoreGrid", "FileClose"})
            keys.removeAll(Action(QLatin1String(command))->shortcut());
        action->setShortcuts(keys);
    }
    window->showMaximized();
    FWindowLayout = 2;
    // A window maximized later ends any tiling as well.
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates, Qt::WindowStates now) {
                if (now.testFlag(Qt::WindowMaximized))
                    FWindowLayout = 2;
            });
    child->CreateTabButton(ToolBar_Window);
    // A right click on the active window's bar button offers printing and closing.
    child->TabButton()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(child->TabButton(), &QWidget::customContextMenuRequested, this,
            [this, child](QPoint pos) {
                if (child == ActiveChild())
                    PpMenu_ToolWindow->popup(child->TabButton()->mapToGlobal(pos));
            });

    TTarget* target = child->Target();
    target->Record().Owner = child;
    child->CenterFace();
    child->SetTargetManager(FTgtMgr);
    BindKeyboardCommands(child);
    connect(child, &TMDIChild::AnalyzeModeChanged, this, &TMainForm::UpdateStatusPanels);
    ApplyDisplayDefaults(child);
    // The score note stays open as the user left the last one, here and at the next start.
    child->ScoreNote()->SetPinned(DefPinScoreNote);
    child->ExpandWndAction()->setChecked(DefPinScoreNote);
    connect(child->ScoreNote(), &TGtFloatWindow::PinnedChanged, this, [this](bool pinned) {
        DefPinScoreNote = pinned;
        SaveSettings();
    });
    FMdiArea->setActiveSubWindow(window);
    MenuUpdate();
    target->setFocus();
    return child;
}

void TMainForm::ApplyDisplayDefaults(TMDIChild* child) {
    TTarget* target = child->Target();
    target->SetShowGrid(DefShowGrid);
    target->SetShowArrowHoles(DefArrowHoles);
    target->SetShowArrowIndex(DefArrowIndex);
    // A code outside the byte, -2 for a typed name, is kept as its low byte.
    target->SetFaceColor(static_cast<std::uint8_t>(DefFaceColor));
    child->SetFitFaceToWindow(DefFitFace);
    for (auto [panel, shown] : {std::pair{child->ScoreNote(), DefShowScoreNote},
                                std::pair{child->ScoreBoard(), DefShowScoreBoard}}) {
        if (shown) {
            panel->ShowPanel();
            child->ArrangeFloatWindows(panel);
        } else {
            panel->HidePanel();
        }
    }
}

void TMainForm::BindKeyboardCommands(TMDIChild* child) {
    TTarget* target = child->Target();
    connect(target, &TTarget::OnKeyDown, FTgtMgr,
            [this, target](int& key, Qt::KeyboardModifiers shift) {
                FTgtMgr->ChildKeyDown(target, key, shift);
            });
    connect(child, &TMDIChild::GridKeyDown, FTgtMgr,
            [this](TOwnerDrawGrid* grid, int key, Qt::KeyboardModifiers shift) {
                FTgtMgr->ChildKeyDown(grid, key, shift);
            });
}

void TMainForm::SubWindowActivated(QMdiSubWindow* window) {
    auto* child = window ? qobject_cast<TMDIChild*>(window->widget()) : nullptr;
    if (child) {
        child->SelectWindow(true);
        FDatMgr->WindowActivated(child);
    }
    // "Save! path" speaks of the window saved; another window clears it.
    if (child && child != SaveMessageChild)
        statusBar()->clearMessage();
    UpdateStatusPanels();
}

void TMainForm::UpdateStatusPanels() {
    const TMDIChild* child = ActiveChild();
    const THitAnalyzer* analyzer = child ? child->Analyzer() : nullptr;
    AnalyzerPanel->setText(!analyzer                              ? QString()
                           : analyzer->GetCalcMode() == CalcTotal ? tr("Total解析")
                                                                  : tr("End解析"));
    const TTarget* target = child ? child->Target() : nullptr;
    ArrowHolesPanel->setText(!target                    ? QString()
                             : target->ShowArrowHoles() ? tr("的中孔表示")
                                                        : tr("End的中表示"));
    ArrowIndexPanel->setText(target && target->ShowArrowIndex() ? tr("Index表示")
                                                                : QString());
}

// ---- Opening ----

void TMainForm::OpenFile(const QString& fileName) {
    FDatMgr->OpenFile(fileName);
}

QStringList TMainForm::CommandLineFiles(const QStringList& arguments) {
    QStringList files;
    for (const QString& argument : arguments) {
        const std::string found = FoundFileName(argument.toStdString());
        if (!found.empty())
            files << QString::fromStdString(found);
    }
    return files;
}

// The frame comes back first, as it was left (maximized stays maximized), so
// that a question about a file is seen.
void TMainForm::OpenHandedOverFiles(const QStringList& fileNames) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    for (const QString& name : fileNames)
        OpenFile(name);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            OpenFile(url.toLocalFile());
}

void TMainForm::FileOpenExecute() {
    if (Action("Open_Hit")->isChecked())
        FileOpenOfHitExecute();
    else
        FileOpenOfGroupExecute();
}

void TMainForm::FileOpenOfHitExecute() {
    OpenFilesFromDialog(1, QStringLiteral("HIT"));
}

void TMainForm::FileOpenOfGroupExecute() {
    OpenFilesFromDialog(2, QStringLiteral("HGR"));
}

void TMainForm::OpenFilesFromDialog(int filterIndex, const QString& suffix) {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const QStringList filters = {tr("すべてのファイル (*.*)"), tr("的中ファイル(*.hit *.HIT)"),
                                 tr("的中Grデータ(*.hgr *.HGR)")};
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[filterIndex]);
    dialog.setDefaultSuffix(suffix);
    if (QFileInfo(FDatMgr->DialogFolder()).isDir())
        dialog.setDirectory(FDatMgr->DialogFolder());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!dialog.selectedFiles().isEmpty())
        FDatMgr->SetDialogFolder(QFileInfo(dialog.selectedFiles().first()).absolutePath());
    for (const QString& file : dialog.selectedFiles())
        OpenFile(file);
}

// ---- New data ----

void TMainForm::FileNewExecute() {
    if (!FDatMgr->PrepareTargetGroup())
        return;
    ++NewHitNumber;
    TNewFace dialog(this);
    dialog.MemoList().SetFileName(QStringLiteral("NONAMEHIT%1").arg(NewHitNumber).toStdString());
    if (dialog.exec() != QDialog::Accepted) {
        --NewHitNumber; // the next new record offers the same name
        return;
    }
    const QString name = QString::fromStdString(dialog.MemoList().GetFileName());
    NewHitFileName = (name.isEmpty() ? QStringLiteral("NONAMEHIT%1").arg(NewHitNumber) : name) +
                     QStringLiteral(".hit");
    // The dialog closes with OK only on values that read.
    const TShootRec rec = dialog.MemoList().ReadShootRec();
    TMDIChild* child = FDatMgr->CreateChildWindow(NewHitFileName, true);
    if (!child)
        return;
    FDatMgr->AddRecordNode(child, NewHitFileName);
    TShootRec& held = child->Target()->Record();
    CopyMemoItems(rec, held);
    // Scored with every ring and the X ring, as loaded records are.
    held.RingCount = 10;
    held.XTen = true;
    child->ApplyScoreSize(rec);
    child->ScoreGrid()->AttachShootRec(&held);
    child->UpdateTally();
    ShowNewChildPanels(child, dialog);
}

void TMainForm::ShowNewChildPanels(TMDIChild* child, const TNewFace& dialog) {
    child->ShowScorePage();
    // The panels not asked for stay as the display defaults left them.
    if (dialog.ShowScoreNote()) {
        child->ScoreNote()->ShowPanel();
        child->MemoList()->ShowShootRec(&child->Target()->Record());
    }
    if (dialog.ShowScoreBoard()) {
        child->ScoreBoard()->ShowPanel();
        child->ArrangeFloatWindows(child->ScoreBoard());
    }
}

// ---- Saving ----

void TMainForm::FileSaveExecute() {
    FDatMgr->SaveActive();
}

void TMainForm::FileSaveAsExecute() {
    FDatMgr->SaveActiveAs();
}

// ---- View and tool commands ----

void TMainForm::ViewZoominExecute() {
    if (TMDIChild* child = ActiveChild(); child && child->Target()->FaceZoom() <= 14)
        child->Target()->SetFaceZoom(child->Target()->FaceZoom() * 2);
}

void TMainForm::ViewFitFaceExecute() {
    if (TMDIChild* child = ActiveChild())
        child->FitFace();
}

void TMainForm::ViewZoomoutExecute() {
    if (TMDIChild* child = ActiveChild(); child && child->Target()->FaceZoom() >= 2)
        child->Target()->SetFaceZoom(child->Target()->FaceZoom() / 2);
}

void TMainForm::ViewScoreGridExecute() {
    if (TMDIChild* child = ActiveChild())
        child->TogglePanel(child->ScoreNote());
}

void TMainForm::ViewScoreBoardExecute() {
    if (TMDIChild* child = ActiveChild())
        child->TogglePanel(child->ScoreBoard());
}

void TMainForm::ViewTrendExecute() {
    OpenTrendWindow(FTvMgr, this);
}

void TMainForm::ToolAnalizerExecute() {
    TMDIChild* child = ActiveChild();
    if (!child)
        return;
    if (!child->Analyzer()) {
        child->CreateAnalyzer(FAnalyzerStep);
    } else if (FAnalyzerStep < 1) {
        ++FAnalyzerStep;
        child->SetAnalyzeMode(FAnalyzerStep);
    } else {
        child->FreeAnalyzer();
        FAnalyzerStep = 0;
    }
    child->Target()->repaint();
    UpdateStatusPanels();
}

void TMainForm::ToolArrowHolesExecute() {
    if (TMDIChild* child = ActiveChild()) {
        child->Target()->SetShowArrowHoles(!child->Target()->ShowArrowHoles());
        child->Target()->repaint();
    }
    UpdateStatusPanels();
}

void TMainForm::ToolArrowIndexExecute() {
    if (TMDIChild* child = ActiveChild()) {
        child->Target()->SetShowArrowIndex(!child->Target()->ShowArrowIndex());
        child->Target()->repaint();
    }
    UpdateStatusPanels();
}

// ---- Window commands ----

void TMainForm::WindowCascadeExecute() {
    ArrangeNormalWindows(2);
}

void TMainForm::WindowTileHorizontalExecute() {
    ArrangeNormalWindows(1);
}

void TMainForm::WindowTileVerticalExecute() {
    ArrangeNormalWindows(0);
}

void TMainForm::WindowMinimizeAllExecute() {
    FTgtMgr->MinimizeChildren();
    FWindowLayout = 2;
}

void TMainForm::ArrangeNormalWindows(std::uint8_t layout) {
    FTgtMgr->NormalizeChildren();
    if (layout == 2)
        CascadeWindows();
    else
        TileWindows(layout == 1);
    for (TMDIChild* child : Children())
        child->CenterFace();
    FWindowLayout = layout;
}

// The active window takes the first place, the others follow in the order they
// were last active.
void TMainForm::TileWindows(bool oneAboveTheOther) {
    const QList<TMDIChild*> children = Children();
    PlaceWindows(children, TileRects(FMdiArea->viewport()->rect(),
                                     static_cast<int>(children.size()), oneAboveTheOther));
}

// The active window, on top of the others, takes the last place, one title bar
// below and right of the window it covers.
void TMainForm::CascadeWindows() {
    QList<TMDIChild*> children = Children();
    std::reverse(children.begin(), children.end());
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                     style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    PlaceWindows(children, CascadeRects(FMdiArea->viewport()->rect(),
                                        static_cast<int>(children.size()), step));
}

void TMainForm::PlaceWindows(const QList<TMDIChild*>& children, const QList<QRect>& places) {
    for (qsizetype i = 0; i < children.size(); ++i)
        children[i]->SubWindow()->setGeometry(places[i]);
}

// ---- Options, help and the window bar popup ----

void TMainForm::ToolOptionExecute() {
    TOptionForm dialog(this);
    dialog.exec();
}

void TMainForm::OptionCheckClick(const TOptionForm& options) {
    DefShowGrid = options.CB_Grid->isChecked();
    DefArrowHoles = options.CB_ArrowHoles->isChecked();
    DefArrowIndex = options.CB_Index->isChecked();
    DefShowScoreNote = options.CB_ShowNote->isChecked();
    DefShowScoreBoard = options.CB_ShowBoard->isChecked();
    DefFaceColor = options.FaceColorOfOption();
    Language = options.LanguageOfOption();
    DefFitFace = options.CB_FitFace->isChecked();
    DefConfirmOverwrite = options.CB_ConfirmOverwrite->isChecked();
    for (TMDIChild* child : Children()) {
        ApplyDisplayDefaults(child);
        child->Target()->update();
    }
    UpdateStatusPanels();
    SaveSettings();
}

// ---- Settings and recent files ----

namespace {

// The keys of the settings that are not display options.
const QString GeometryKey = QStringLiteral("Frame/Geometry");
const QString StateKey = QStringLiteral("Frame/State");
const QString PanelWidthKey = QStringLiteral("DataManager/Width");
const QString PanelShownKey = QStringLiteral("DataManager/Visible");
const QString FaceColorKey = QStringLiteral("Display/FaceColor");
const QString LanguageKey = QStringLiteral("Language");
const QString FolderKey = QStringLiteral("Dialogs/Folder");
const QString PrintItemKey = QStringLiteral("Print/Item");
const QString PrintAnalyzerKey = QStringLiteral("Print/Analyzer");
const QString RecentFilesKey = QStringLiteral("RecentFiles");
// The tool bars' layout as saveState writes it for this frame.
constexpr int StateVersion = 1;

} // namespace

TLanguage TMainForm::LanguageSetting(const TProgramSettings& settings) {
    return static_cast<TLanguage>(settings.Int(LanguageKey, 0, 0, 2));
}

void TMainForm::KeepSettings(TProgramSettings* settings) {
    Settings = settings;
    if (Settings)
        RestoreSettings();
}

void TMainForm::RestoreSettings() {
    restoreGeometry(Settings->Bytes(GeometryKey));
    restoreState(Settings->Bytes(StateKey), StateVersion);
    // The window bar follows the document windows, whatever the tool bars were.
    for (int band = 0; band < Bands.size(); ++band)
        Action(QLatin1String(BandActions[band]))->setChecked(Bands[band]->isVisibleTo(this));
    FileListWidth = Settings->Int(PanelWidthKey, FileListWidth, 50, 4000);
    FileListWanted = Settings->Bool(PanelShownKey, FileListWanted);
    for (const TKeptOption& option : KeptOptions)
        this->*option.Default = Settings->Bool(QLatin1String(option.Key), this->*option.Default);
    // -2 stands for a typed colour name; -1 is no code.
    if (const int color = Settings->Int(FaceColorKey, DefFaceColor, -2, 2); color != -1)
        DefFaceColor = color;
    Language = LanguageSetting(*Settings);
    FDatMgr->SetDialogFolder(Settings->Text(FolderKey));
    PrintMode = Settings->Int(PrintItemKey, 0, 0, 2) +
                (Settings->Bool(PrintAnalyzerKey, false) ? TTargetPreview::AnalyzerModes : 0);
    Recent = TRecentFiles(Settings->Texts(RecentFilesKey));
    MenuUpdate();
}

void TMainForm::SaveSettings() {
    if (!Settings)
        return;
    Settings->Set(GeometryKey, saveGeometry());
    Settings->Set(StateKey, saveState(StateVersion));
    Settings->Set(PanelWidthKey,
                  FPanelOfFileList->isVisibleTo(this) ? FPanelOfFileList->width() : FileListWidth);
    Settings->Set(PanelShownKey, FileListWanted);
    for (const TKeptOption& option : KeptOptions)
        Settings->Set(QLatin1String(option.Key), this->*option.Default);
    Settings->Set(FaceColorKey, DefFaceColor);
    Settings->Set(LanguageKey, static_cast<int>(Language));
    Settings->Set(FolderKey, FDatMgr->DialogFolder());
    Settings->Set(PrintItemKey, PrintMode % TTargetPreview::AnalyzerModes);
    Settings->Set(PrintAnalyzerKey, PrintMode >= TTargetPreview::AnalyzerModes);
    Settings->Set(RecentFilesKey, Recent.Files());
    if (Settings->Save() || SettingsFailureShown)
        return;
    SettingsFailureShown = true;
    QMessageBox::warning(this, ProgramTitle,
                         tr("設定を %1 に保存できません.\n次回の起動には今の設定が引き継がれません.")
                             .arg(QDir::toNativeSeparators(Settings->FileName())));
}

void TMainForm::FillRecentFilesMenu(QMenu* menu) {
    menu->clear();
    int number = 0;
    for (const QString& file : Recent.Files()) {
        QString shown = QDir::toNativeSeparators(file);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(++number % 10).arg(shown));
        connect(item, &QAction::triggered, this, [this, file] { OpenRecentFile(file); });
    }
    menu->addSeparator();
    QAction* clear = menu->addAction(tr("一覧を消去"));
    clear->setObjectName(QStringLiteral("RecentFilesClear"));
    clear->setEnabled(number > 0);
    connect(clear, &QAction::triggered, this, [this] {
        Recent.Clear();
        SaveSettings();
    });
}

void TMainForm::OpenRecentFile(const QString& fileName) {
    const bool exists = QFileInfo::exists(fileName);
    // A missing file is refused with the message of any open of a missing file.
    OpenFile(fileName);
    if (!exists) {
        Recent.Remove(fileName);
        SaveSettings();
    }
}

QStringList TMainForm::ReadmeCandidates() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("Readme.txt")),
            program.filePath(QStringLiteral("../share/doc/zendro/Readme.txt"))};
}

void TMainForm::HelpReadmeExecute() {
    const QStringList candidates = ReadmeCandidates();
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [](const QString& path) { return QFileInfo::exists(path); });
    if (found == candidates.end()) {
        QMessageBox::warning(this, ProgramTitle,
                             tr("Readme.txt が見つかりません.\n%1").arg(candidates.first()));
        return;
    }
    TReadmeWindow::Show(QFileInfo(*found).canonicalFilePath(), this);
}

void TMainForm::HelpAbout1Execute() {
    TAboutBox dialog(this);
    dialog.exec();
}

void TMainForm::FileExitExecute() {
    close();
}

void TMainForm::Tab_CloseExecute() {
    if (TMDIChild* child = ActiveChild())
        child->SubWindow()->close();
}
