/*
 * Holds the frame's commands, menus and tool bars as tables tied together by command name. A row
 * of the action table gives a command its texts, key, picture and handler; the menu tree, the band
 * rows and the list of band switches refer to commands by that name alone. TMainForm looks
 * commands and menus up by the same strings at run time, so the compiler does not catch a misspelt
 * one. The actions, bands and switches sit in static arrays handed out as spans, while the menu
 * tree is built anew at each call.
 */
#include "app/FrameTables.h"

#include "app/MainWin.h"

#include <cstring>

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for lupdate, so the tables hold
// source texts and can be filled before a translator is installed. The context named here must be
// the one tr() uses later, or the lookup misses the translation.
#define TR(text) QT_TRANSLATE_NOOP("TMainForm", text)

namespace {

using M = TMainForm;

// A copy submenu of the edit menu: the image, metafile and (but for the target)
// data forms of one subject.
TMenuSpec CopyMenu(const std::string& subject, const char* caption) {
    // Subject Score gives the name Edit_CopyScore, under which TMainForm finds this submenu again.
    // Hint and Icon keep their empty defaults.
    TMenuSpec menu{"Edit_Copy" + subject, caption};
    // Score yields Edit_CopyScoreHard, Edit_CopyScoreMetafile and Edit_CopyScoreData; Target stops
    // after the first two, as the action table has no Edit_CopyTargetData. Each name built here
    // needs its row there. The form is a plain C string, so strcmp compares its text where ==
    // would compare addresses.
    for (const char* form : {"Hard", "Metafile", "Data"})
        if (subject != "Target" || std::strcmp(form, "Data") != 0)
            menu.Items.push_back({menu.Name + form});
    return menu;
}

// The actions that show or hide each band.
const char* const BandActionTable[] = {"ViewStdBar", "ViewViewBar", "ViewToolsBar",
                                       "ViewWindowBar"};

} // namespace

// The handlers are pointers to members, which is why the full TMainForm is included above. A row
// that ends without true is not checkable. A null handler leaves the command to other code:
// TMainForm connects FileClose, FileSaveAll and Edit_Undo itself, and a handler here as well would
// make one click run both. The copy keys keep a pattern: Ctrl and a letter copies the picture,
// Shift added the metafile, Alt added the data. A new key must differ from the others, since Qt
// does not trigger an action whose shortcut is ambiguous.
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
    {"FileSaveGroup", TR("グループを上書き保存(&T)"), TR("グループを保存|選択したグループを保存"),
     "", "savegroup", nullptr},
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

// A row's position is its band number, so moving a row renumbers the band and its switch in
// BandActionTable must move with it. The FileOpen command on the first bar is in no menu of
// MenuBar(), which offers records and groups as two separate commands.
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

// An entry with just a name stands for a command or a separator, one with a caption is a menu.
// RecentFilesMenu has a caption but no items, so empty Items alone does not mark a command;
// TMainForm has that menu filled whenever it opens. TMainForm also finds EditMenu, WindowMenu,
// Edit_Copy and four of the copy submenus by these names, so a rename here must be made there too.
// The caller owns the tree it gets.
std::vector<TMenuSpec> TFrameTables::MenuBar() {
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

// The header declares the array without a bound, so its length is known only after the definition
// above, and the span has to be made in this file. It points to static storage and stays valid
// while the program runs.
std::span<const TActionSpec> TFrameTables::Actions() {
    return ActionTable;
}

// The rows hold vectors, which are filled during static initialization. Read the bands after main
// has started, not from a static object of another file.
std::span<const TBandSpec> TFrameTables::Bands() {
    return BandTable;
}

// There are four switches for three rows of Bands(): ViewStdBar, ViewViewBar and ViewToolsBar
// share index 0 to 2 with their band, and index 3, ViewWindowBar, has no row there.
std::span<const char* const> TFrameTables::BandActions() {
    return BandActionTable;
}

#undef TR
