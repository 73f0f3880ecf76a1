<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 は %2 のモジュールではありません</source>
        <translation>%1 is not a %2 module</translation>
    </message>
    <message>
        <source>%1 がありません: %2</source>
        <translation>%1 is missing: %2</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷できません。
%1</source>
        <translation>Cannot print.
%1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Zendro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation>Version:  %1</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>不明なエラー</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>「%1」を実行できませんでした.
%2</source>
        <translation>Could not run &quot;%1&quot;.
%2</translation>
    </message>
</context>
<context>
    <name>TCopyMenu</name>
    <message>
        <source>ターゲットのコピー</source>
        <translation>Copy Target</translation>
    </message>
    <message>
        <source>スコアのコピー</source>
        <translation>Copy Scores</translation>
    </message>
    <message>
        <source>集計結果のコピー</source>
        <translation>Copy Tally</translation>
    </message>
    <message>
        <source>解析結果のコピー</source>
        <translation>Copy Analysis</translation>
    </message>
    <message>
        <source>メモのコピー</source>
        <translation>Copy Notes</translation>
    </message>
    <message>
        <source>画面コピー</source>
        <translation>As Image</translation>
    </message>
    <message>
        <source>メタファイルコピー</source>
        <translation>As Drawing (SVG)</translation>
    </message>
    <message>
        <source>データコピー</source>
        <translation>As Data</translation>
    </message>
</context>
<context>
    <name>TDatManager</name>
    <message>
        <source>&quot;%1.hit&quot; は変更されています。
Hitデータを保存しますか？</source>
        <translation>&quot;%1.hit&quot; has changed.
Save the record?</translation>
    </message>
    <message>
        <source>変更を保存の確認</source>
        <translation>Save Changes</translation>
    </message>
    <message>
        <source>削除の確認</source>
        <translation>Confirm Removal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; のデータ構成は変更されています。
グループを保存しますか？</source>
        <translation>The contents of &quot;%1&quot; have changed.
Save the group?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; をグループ &quot;%2&quot;
から削除しますか？</source>
        <translation>Remove &quot;%1&quot;
from the group &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>グループから削除の確認</source>
        <translation>Confirm Removal from Group</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は既に存在します。
上書きしますか?</source>
        <translation>&quot;%1&quot; already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>上書き保存の確認</source>
        <translation>Confirm Overwrite</translation>
    </message>
    <message>
        <source>このHitファイルは開けません</source>
        <translation>This hit file cannot be opened</translation>
    </message>
    <message>
        <source>このHgrファイルは開けません</source>
        <translation>This group file cannot be opened</translation>
    </message>
    <message>
        <source>このファイルは開けません</source>
        <translation>This file cannot be opened</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>ファイルを読み込めません。</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>グループか、その中の的中データに読めない箇所があります。</source>
        <translation>Part of the group, or of a record in it, cannot be read.</translation>
    </message>
    <message>
        <source>Hitファイルの内容として読めない箇所があります。</source>
        <translation>Part of the file cannot be read as a hit file.</translation>
    </message>
    <message>
        <source>的中ファイル(.hit)ではありません。</source>
        <translation>It is not a hit file (.hit).</translation>
    </message>
    <message>
        <source>バージョン「%1」のHitファイルには対応していません（対応: 1.2）。</source>
        <translation>Hit files of version &quot;%1&quot; are not supported (supported: 1.2).</translation>
    </message>
    <message>
        <source>的中ファイル (*.hit)</source>
        <translation>Hit files (*.hit)</translation>
    </message>
    <message>
        <source>的中Grデータ(*.hgr)</source>
        <translation>Group files (*.hgr)</translation>
    </message>
    <message>
        <source>Save! %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>&quot;%1.hit&quot; を削除しますか？
ファイルは削除されません。</source>
        <translation>Delete &quot;%1.hit&quot;?
The file is not deleted.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; を削除しますか？
ファイルは削除されません。</source>
        <translation>Delete &quot;%1&quot;?
The file is not deleted.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は他のプログラムで変更されています。上書きしますか？</source>
        <translation>&quot;%1&quot; has been changed by another program. Overwrite it?</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
</context>
<context>
    <name>TEvaluationLine</name>
    <message>
        <source>距離が未設定</source>
        <translation>No distance set</translation>
    </message>
    <message>
        <source>Handicap %1   Group handicap %2   Expected if centred %3</source>
        <translation>Handicap %1   Group handicap %2   Expected if centred %3</translation>
    </message>
</context>
<context>
    <name>TEvaluationView</name>
    <message>
        <source>方式</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>%1、%2 (矢 %3 mm)、%4射のうち%5射を解析</source>
        <translation>%1, %2 (arrow %3 mm), %5 of %4 arrows analysed</translation>
    </message>
    <message>
        <source>屋内</source>
        <translation>indoor</translation>
    </message>
    <message>
        <source>屋外</source>
        <translation>outdoor</translation>
    </message>
    <message>
        <source>ハンディキャップ</source>
        <translation>Handicap</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>グループのハンディキャップ</source>
        <translation>Group handicap</translation>
    </message>
    <message>
        <source>中心に集まれば</source>
        <translation>If centred</translation>
    </message>
    <message>
        <source>%1点 (ずれの損失 %2点)</source>
        <translation>%1 points (the offset cost %2 points)</translation>
    </message>
    <message>
        <source>照準のずれ</source>
        <translation>Sight offset</translation>
    </message>
    <message>
        <source>%1 mm、%2時の方向、p = %3: %4</source>
        <translation>%1 mm at %2 o&apos;clock, p = %3: %4</translation>
    </message>
    <message>
        <source>照準のずれは有意です</source>
        <translation>the offset is real</translation>
    </message>
    <message>
        <source>ずれは誤差の範囲です</source>
        <translation>the offset is within chance</translation>
    </message>
    <message>
        <source>σ</source>
        <translation>σ</translation>
    </message>
    <message>
        <source>%1 mm (95 %: %2〜%3 mm)</source>
        <translation>%1 mm (95 %: %2 to %3 mm)</translation>
    </message>
    <message>
        <source>距離が未設定</source>
        <translation>No distance set</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>TFileAssociation</name>
    <message>
        <source>%1: フォルダを作成できません.</source>
        <translation>%1: the folder cannot be created.</translation>
    </message>
    <message>
        <source>的中ファイル</source>
        <translation>Zendro hit file</translation>
    </message>
    <message>
        <source>的中Grデータ</source>
        <translation>Zendro group file</translation>
    </message>
    <message>
        <source>アーチェリーの的中記録と解析</source>
        <translation>Archery scoring and group analysis</translation>
    </message>
    <message>
        <source>%1 を読み込めません。</source>
        <translation>Cannot read %1.</translation>
    </message>
    <message>
        <source>プログラムのパスに改行などの制御文字があるため、関連付けできません: %1</source>
        <translation>The program&apos;s path holds a line break or another control character, so the files cannot be associated: %1</translation>
    </message>
</context>
<context>
    <name>TFilesTreeView</name>
    <message>
        <source>&quot;%1&quot; には既に%2件のデータがあります。
グループに入るのは%2件までです。</source>
        <translation>&quot;%1&quot; already holds %2 records.
A group takes at most %2 records.</translation>
    </message>
</context>
<context>
    <name>THitValueList</name>
    <message>
        <source>的中ファイル名(.hit)</source>
        <translation>File name (.hit)</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>コンディション</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>距離(m)</source>
        <translation>Distance (m)</translation>
    </message>
    <message>
        <source>的面(size)</source>
        <translation>Target face (size)</translation>
    </message>
    <message>
        <source>記録内容</source>
        <translation>Kind of record</translation>
    </message>
    <message>
        <source>エンド数(回)</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>ショット数(本)／エンド</source>
        <translation>Arrows per end</translation>
    </message>
    <message>
        <source>ショット合計数(本)</source>
        <translation>Total arrows</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>距離は 0 から %1 までの整数で入力してください。</source>
        <translation>Enter the distance as a whole number from 0 to %1.</translation>
    </message>
    <message>
        <source>日時は「2024/03/05 14:07:09」の形で入力してください。</source>
        <translation>Enter the date and time as &quot;2024/03/05 14:07:09&quot;.</translation>
    </message>
    <message>
        <source>エンド数とショット数は 1 以上の整数で入力してください。</source>
        <translation>Enter the ends and the arrows per end as whole numbers of 1 or more.</translation>
    </message>
    <message>
        <source>ショット合計数は %1 本までです（%2 × %3 = %4 本）。</source>
        <translation>A record holds at most %1 arrows (%2 × %3 = %4).</translation>
    </message>
    <message>
        <source>「%1」は %2 のどれかを選んでください。</source>
        <translation>Choose one of %2 for &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TMDIChild</name>
    <message>
        <source>この射について</source>
        <translation>About This Arrow</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>新規作成|新しいファイルを作成</source>
        <translation>New|Create a new record</translation>
    </message>
    <message>
        <source>Hitデータを開く(&amp;O)...</source>
        <translation>&amp;Open Record...</translation>
    </message>
    <message>
        <source>開く|Hitデータを開く</source>
        <translation>Open|Open a record (hit file)</translation>
    </message>
    <message>
        <source>グループを開く(&amp;G)...</source>
        <translation>Open &amp;Group...</translation>
    </message>
    <message>
        <source>開く|グループを開く</source>
        <translation>Open|Open a group</translation>
    </message>
    <message>
        <source>FileOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>開く|データを開く</source>
        <translation>Open|Open a record or a group</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>閉じる|現在のファイルを閉じる</source>
        <translation>Close|Close the current record</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>上書き保存|現在のファイルを保存</source>
        <translation>Save|Save the current record</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>名前を付けて保存|現在のファイルを別名で保存</source>
        <translation>Save As|Save the current record under a new name</translation>
    </message>
    <message>
        <source>グループを上書き保存(&amp;T)</source>
        <translation>Save Gro&amp;up</translation>
    </message>
    <message>
        <source>グループを保存|選択したグループを保存</source>
        <translation>Save Group|Save the selected group</translation>
    </message>
    <message>
        <source>グループに名前を付けて保存(&amp;E)...</source>
        <translation>Sav&amp;e Group As...</translation>
    </message>
    <message>
        <source>グループに名前を付けて保存|選択したグループに名前を付けて保存</source>
        <translation>Save Group As|Save the selected group under a new name</translation>
    </message>
    <message>
        <source>すべて保存(&amp;V)</source>
        <translation>Sa&amp;ve All</translation>
    </message>
    <message>
        <source>すべて閉じる(&amp;L)</source>
        <translation>C&amp;lose All</translation>
    </message>
    <message>
        <source>すべて閉じる|すべてのファイルを閉じる</source>
        <translation>Close All|Close every record and group</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>印刷|選択した的中データを印刷</source>
        <translation>Print|Print the ticked records</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>終了|アプリケーションを終了</source>
        <translation>Exit|Quit Zendro</translation>
    </message>
    <message>
        <source>元に戻す(&amp;Z)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>元に戻す|元に戻します</source>
        <translation>Undo|Undo the last change</translation>
    </message>
    <message>
        <source>やり直す(&amp;Y)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>やり直す|やり直します</source>
        <translation>Redo|Redo what was undone</translation>
    </message>
    <message>
        <source>的中を移動する(&amp;R)</source>
        <translation>&amp;Move Arrow</translation>
    </message>
    <message>
        <source>的中を移動|的中を移動します</source>
        <translation>Move Arrow|Move an arrow on the target</translation>
    </message>
    <message>
        <source>画面コピー</source>
        <translation>As Image</translation>
    </message>
    <message>
        <source>メタファイルコピー</source>
        <translation>As Drawing (SVG)</translation>
    </message>
    <message>
        <source>データコピー for Excel</source>
        <translation>As Data for Spreadsheets</translation>
    </message>
    <message>
        <source>データマネージャ(&amp;D)</source>
        <translation>&amp;Data Manager</translation>
    </message>
    <message>
        <source>|データマネージャを表示</source>
        <translation>|Show or hide the data manager</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>スコアノート(&amp;G)</source>
        <translation>Score &amp;Card</translation>
    </message>
    <message>
        <source>スコアグリッドを表示</source>
        <translation>Show the score card</translation>
    </message>
    <message>
        <source>スコアボード(&amp;B)</source>
        <translation>Score&amp;board</translation>
    </message>
    <message>
        <source>スコアボードを表示</source>
        <translation>Show the scoreboard</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>標準バーを表示</source>
        <translation>Show the standard toolbar</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>表示バーを表示</source>
        <translation>Show the view toolbar</translation>
    </message>
    <message>
        <source>ツール</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>ツールバーを表示</source>
        <translation>Show the tools toolbar</translation>
    </message>
    <message>
        <source>ウィンドウバー</source>
        <translation>Window Bar</translation>
    </message>
    <message>
        <source>ウインドウバーを表示</source>
        <translation>Show the window bar</translation>
    </message>
    <message>
        <source>アナライザー(&amp;A)</source>
        <translation>&amp;Analyzer</translation>
    </message>
    <message>
        <source>解析|的中ばらつきを解析</source>
        <translation>Analyzer|Analyze the group of arrows</translation>
    </message>
    <message>
        <source>的中孔(&amp;H)</source>
        <translation>Arrow &amp;Holes</translation>
    </message>
    <message>
        <source>的中孔|的中孔を表示</source>
        <translation>Arrow Holes|Show the arrows of every end</translation>
    </message>
    <message>
        <source>インデックス</source>
        <translation>Arrow Numbers</translation>
    </message>
    <message>
        <source>インデックス|インデックスを表示</source>
        <translation>Arrow Numbers|Number the arrows on the target</translation>
    </message>
    <message>
        <source>表示オプション(&amp;O)...</source>
        <translation>Display &amp;Options...</translation>
    </message>
    <message>
        <source>表示オプション|表示オプションの一括設定</source>
        <translation>Display Options|Set the display options of every window</translation>
    </message>
    <message>
        <source>重ねて表示(&amp;C)</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>重ねて表示</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>上下に並べて表示(&amp;H)</source>
        <translation>Tile &amp;Horizontally</translation>
    </message>
    <message>
        <source>上下に並べて表示</source>
        <translation>Tile one above the other</translation>
    </message>
    <message>
        <source>左右に並べて表示(&amp;V)</source>
        <translation>Tile &amp;Vertically</translation>
    </message>
    <message>
        <source>左右に並べて表示</source>
        <translation>Tile side by side</translation>
    </message>
    <message>
        <source>すべてを最小化(&amp;M)</source>
        <translation>&amp;Minimize All</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize all windows</translation>
    </message>
    <message>
        <source>Readme.txtを表示する...</source>
        <translation>Show Readme.txt...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About Zendro...</translation>
    </message>
    <message>
        <source>バージョン情報|プログラムの情報，バージョン番号，および著作権を表示します</source>
        <translation>About|Show the program information, version number and copyright</translation>
    </message>
    <message>
        <source>印刷選択</source>
        <translation>Tick for Printing</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>グループ(.HGR)を新規追加</source>
        <translation>Add New Group (.HGR)</translation>
    </message>
    <message>
        <source>新規作成|新しいグループを作成</source>
        <translation>New|Create a new group</translation>
    </message>
    <message>
        <source>TreeViewNewNode</source>
        <translation>New</translation>
    </message>
    <message>
        <source>削除...</source>
        <translation>Remove...</translation>
    </message>
    <message>
        <source>並べ替え</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>データを並び替える</source>
        <translation>Sort the records</translation>
    </message>
    <message>
        <source>TreeViewInfoGrid</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>合計点を表示</source>
        <translation>Show total points</translation>
    </message>
    <message>
        <source>グリッドを隠す</source>
        <translation>Hide Totals</translation>
    </message>
    <message>
        <source>合計点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>ヒット数</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>ヒット数を表示</source>
        <translation>Show the hit count</translation>
    </message>
    <message>
        <source>X金数</source>
        <translation>Xs</translation>
    </message>
    <message>
        <source>X金数を表示</source>
        <translation>Show the X count</translation>
    </message>
    <message>
        <source>10金数</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>10金数を表示</source>
        <translation>Show the 10 count</translation>
    </message>
    <message>
        <source>9金数</source>
        <translation>9s</translation>
    </message>
    <message>
        <source>9金数を表示</source>
        <translation>Show the 9 count</translation>
    </message>
    <message>
        <source>ツリーを展開する</source>
        <translation>Expand Tree</translation>
    </message>
    <message>
        <source>ノードを展開する</source>
        <translation>Expand every group</translation>
    </message>
    <message>
        <source>ツリーを折りたたむ</source>
        <translation>Collapse Tree</translation>
    </message>
    <message>
        <source>ノードを折りたたむ</source>
        <translation>Collapse every group</translation>
    </message>
    <message>
        <source>全てを選択</source>
        <translation>Tick All</translation>
    </message>
    <message>
        <source>全てを選択解除</source>
        <translation>Untick All</translation>
    </message>
    <message>
        <source>保存する...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>ファイル関連のコマンド</source>
        <translation>File commands</translation>
    </message>
    <message>
        <source>最近使ったファイル</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>編集関連のコマンド</source>
        <translation>Editing commands</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>コピー|各種コピーをします</source>
        <translation>Copy|Copy to the clipboard</translation>
    </message>
    <message>
        <source>ターゲットをコピー</source>
        <translation>Copy Target</translation>
    </message>
    <message>
        <source>スコア得点をコピー</source>
        <translation>Copy Scores</translation>
    </message>
    <message>
        <source>スコア集計をコピー</source>
        <translation>Copy Tally</translation>
    </message>
    <message>
        <source>解析結果表をコピー</source>
        <translation>Copy Analysis</translation>
    </message>
    <message>
        <source>メモをコピー</source>
        <translation>Copy Notes</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>表示関連のコマンド</source>
        <translation>View commands</translation>
    </message>
    <message>
        <source>ツールバー(&amp;R)</source>
        <translation>&amp;Toolbars</translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>各種ツールのコマンド</source>
        <translation>Tool commands</translation>
    </message>
    <message>
        <source>ウィンドウ(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>ウィンドウ関連のコマンド</source>
        <translation>Window commands</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ヘルプトピック</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>的中データ(.HIT)を開く(&amp;O)...</source>
        <translation>&amp;Open Record (.HIT)...</translation>
    </message>
    <message>
        <source>ウィンドウ</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>  データマネージャ</source>
        <translation>  Data Manager</translation>
    </message>
    <message>
        <source>印刷選択解除</source>
        <translation>Untick for Printing</translation>
    </message>
    <message>
        <source>すべてのファイル (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>的中ファイル(*.hit *.HIT)</source>
        <translation>Hit files (*.hit *.HIT)</translation>
    </message>
    <message>
        <source>的中Grデータ(*.hgr *.HGR)</source>
        <translation>Group files (*.hgr *.HGR)</translation>
    </message>
    <message>
        <source>一覧を消去</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>Readme.txt が見つかりません.
%1</source>
        <translation>Readme.txt was not found.
%1</translation>
    </message>
    <message>
        <source>Total解析</source>
        <translation>Total analysis</translation>
    </message>
    <message>
        <source>End解析</source>
        <translation>End analysis</translation>
    </message>
    <message>
        <source>的中孔表示</source>
        <translation>All arrows</translation>
    </message>
    <message>
        <source>End的中表示</source>
        <translation>This end</translation>
    </message>
    <message>
        <source>Index表示</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>設定を %1 に保存できません.
次回の起動には今の設定が引き継がれません.</source>
        <translation>The settings cannot be saved to %1.
The next start will not have them.</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる|ターゲットをウィンドウの大きさに合わせる</source>
        <translation>Fit to window|Size the target face to the window</translation>
    </message>
    <message>
        <source>トレンド(&amp;T)...</source>
        <translation>&amp;Trend...</translation>
    </message>
    <message>
        <source>トレンド|グループの記録の推移を表示</source>
        <translation>Trend|Show how the group&apos;s records develop</translation>
    </message>
</context>
<context>
    <name>TNewFace</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>スコアボードを表示</source>
        <translation>Show the scoreboard</translation>
    </message>
    <message>
        <source>スコアノートを表示</source>
        <translation>Show the score card</translation>
    </message>
    <message>
        <source>新規作成</source>
        <translation>New Record</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>「%1」: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TNewGroup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新規グループの作成</source>
        <translation>New Group</translation>
    </message>
    <message>
        <source>グループ名</source>
        <translation>Group name</translation>
    </message>
</context>
<context>
    <name>TOptionForm</name>
    <message>
        <source>表示オプション</source>
        <translation>Display Options</translation>
    </message>
    <message>
        <source>一括表示設定</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>的中痕</source>
        <translation>Arrow holes</translation>
    </message>
    <message>
        <source>的中の痕を残します</source>
        <translation>Keep the holes of earlier ends</translation>
    </message>
    <message>
        <source>的中インデックス</source>
        <translation>Arrow numbers</translation>
    </message>
    <message>
        <source>的中にインデックスを付けます</source>
        <translation>Number the arrows</translation>
    </message>
    <message>
        <source>ターゲットのグリッド</source>
        <translation>Target grid</translation>
    </message>
    <message>
        <source>的上に基準線を表示します</source>
        <translation>Draw reference lines on the target</translation>
    </message>
    <message>
        <source>スコアノート</source>
        <translation>Score card</translation>
    </message>
    <message>
        <source>スコアノートを表示します</source>
        <translation>Show the score card</translation>
    </message>
    <message>
        <source>スコアボード</source>
        <translation>Scoreboard</translation>
    </message>
    <message>
        <source>スコアボードを表示します</source>
        <translation>Show the scoreboard</translation>
    </message>
    <message>
        <source>ターゲットの配色：</source>
        <translation>Target colours:</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>言語は次回の起動から切り替わります。</source>
        <translation>The language changes at the next start.</translation>
    </message>
    <message>
        <source>拡張子の関連付け</source>
        <translation>File Types</translation>
    </message>
    <message>
        <source>拡張子(HIT,HGR)の関連付け</source>
        <translation>Open .hit and .hgr files here</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>拡張子は登録済みです.</source>
        <translation>The file types are registered.</translation>
    </message>
    <message>
        <source>拡張子は未登録です.</source>
        <translation>The file types are not registered.</translation>
    </message>
    <message>
        <source>登録を解除する場合はチェックを外して下さい.</source>
        <translation>Untick the box to remove them.</translation>
    </message>
    <message>
        <source>登録する場合はチェックを入れて下さい.</source>
        <translation>Tick the box to register them.</translation>
    </message>
    <message>
        <source>登録先はユーザーのデータフォルダなので, 管理者の権限は要りません.</source>
        <translation>They go into your own data folder, so no administrator rights are needed.</translation>
    </message>
    <message>
        <source>お使いのOSは </source>
        <translation>Your system is </translation>
    </message>
    <message>
        <source> です. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>拡張子の関連付けを変更できませんでした.
</source>
        <translation>The file types could not be changed.
</translation>
    </message>
    <message>
        <source>開くときにウィンドウに合わせる</source>
        <translation>Fit to window on opening</translation>
    </message>
    <message>
        <source>開くときと大きさが変わるときにターゲットをウィンドウに合わせます</source>
        <translation>Sizes the target face to the window when it opens and when it is resized</translation>
    </message>
    <message>
        <source>上書き保存の前に確認する</source>
        <translation>Confirm before saving over a file</translation>
    </message>
    <message>
        <source>開いたファイルや保存したファイルへの上書き保存の前に確認します</source>
        <translation>Asks before saving over the file a record was opened from or last saved to</translation>
    </message>
</context>
<context>
    <name>TPrnDlgForm</name>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷対象の選択</source>
        <translation>What to print</translation>
    </message>
    <message>
        <source>ターゲットとスコアノートを印刷する</source>
        <translation>Targets with their score cards</translation>
    </message>
    <message>
        <source>ターゲットのみ印刷する</source>
        <translation>Targets only</translation>
    </message>
    <message>
        <source>エンド毎に分解して印刷する</source>
        <translation>Every end on its own</translation>
    </message>
    <message>
        <source>アナライザーを印刷</source>
        <translation>Print the analysis</translation>
    </message>
    <message>
        <source>設定(&amp;T)...</source>
        <translation>Prin&amp;ter...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PDFファイルに印刷</source>
        <translation>Print to PDF File</translation>
    </message>
    <message>
        <source>PDFファイル (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>プリンタの設定</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>印刷しています...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>%1 / %2 ページを印刷しています...</source>
        <translation>Printing page %1 of %2...</translation>
    </message>
</context>
<context>
    <name>TReadmeWindow</name>
    <message>
        <source>Readme.txt を読めません.
%1
%2</source>
        <translation>Cannot read Readme.txt.
%1
%2</translation>
    </message>
</context>
<context>
    <name>TRecordTables</name>
    <message>
        <source>項目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TScoreBoard</name>
    <message>
        <source>スコアボード</source>
        <translation>Scoreboard</translation>
    </message>
    <message>
        <source>End
%1</source>
        <translation>End
%1</translation>
    </message>
    <message>
        <source>Shot
%1</source>
        <translation>Shot
%1</translation>
    </message>
    <message>
        <source>TotShot
%1</source>
        <translation>Total
%1</translation>
    </message>
</context>
<context>
    <name>TScoreGrid</name>
    <message>
        <source>    End<byte value="xd"/>
   Total</source>
        <translation>    End<byte value="xd"/>
   Total</translation>
    </message>
    <message>
        <source>Running<byte value="xd"/>
   Total</source>
        <translation>Running<byte value="xd"/>
   Total</translation>
    </message>
</context>
<context>
    <name>TScoreNote</name>
    <message>
        <source>スコアノート</source>
        <translation>Score Card</translation>
    </message>
    <message>
        <source>看的モード(&amp;F)</source>
        <translation>&amp;Official Order</translation>
    </message>
    <message>
        <source>Total解析モード</source>
        <translation>Total Analysis</translation>
    </message>
    <message>
        <source>End解析モード</source>
        <translation>Analysis per End</translation>
    </message>
    <message>
        <source>評価のコピー</source>
        <translation>Copy Evaluation</translation>
    </message>
    <message>
        <source>画面コピー</source>
        <translation>As Image</translation>
    </message>
    <message>
        <source>データコピー</source>
        <translation>As Data</translation>
    </message>
    <message>
        <source>伸ばしておく(&amp;E)</source>
        <translation>&amp;Keep Open</translation>
    </message>
    <message>
        <source>閉じる(&amp;H)</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>得点： </source>
        <translation>Scores: </translation>
    </message>
    <message>
        <source>集計：</source>
        <translation>Tally:</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>解析：</source>
        <translation>Analysis:</translation>
    </message>
    <message>
        <source>スコア</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>アナライザー</source>
        <translation>Analyzer</translation>
    </message>
    <message>
        <source>評価</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>集計：  %1点</source>
        <translation>Tally:  %1 points</translation>
    </message>
    <message>
        <source>得点：  看的モード</source>
        <translation>Scores:  official order</translation>
    </message>
    <message>
        <source>解析：  END解析モード</source>
        <translation>Analysis:  per end</translation>
    </message>
    <message>
        <source>解析：  Total解析モード</source>
        <translation>Analysis:  total</translation>
    </message>
</context>
<context>
    <name>TTarget</name>
    <message>
        <source>例外ショット</source>
        <translation>Left out of the analysis</translation>
    </message>
</context>
<context>
    <name>TTargetPopups</name>
    <message>
        <source>このショットを移動(&amp;R)</source>
        <translation>&amp;Move This Arrow</translation>
    </message>
    <message>
        <source>このショットを例外指定(&amp;E)</source>
        <translation>&amp;Exclude This Arrow from the Analysis</translation>
    </message>
    <message>
        <source>このショットのコメント入力(&amp;M)...</source>
        <translation>&amp;Comment on This Arrow...</translation>
    </message>
</context>
<context>
    <name>TTargetPreview</name>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>印刷を開始できませんでした（%1）。</source>
        <translation>Printing could not start (%1).</translation>
    </message>
    <message>
        <source>%1ページ目をプリンタに送れませんでした。</source>
        <translation>Page %1 could not be sent to the printer.</translation>
    </message>
    <message>
        <source>%1ページ目を描けませんでした: %2</source>
        <translation>Page %1 could not be drawn: %2</translation>
    </message>
    <message>
        <source>印刷を最後まで終えられませんでした。</source>
        <translation>Printing could not be finished.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>TTgtManager</name>
    <message>
        <source>削除はできません</source>
        <translation>Arrows cannot be deleted</translation>
    </message>
</context>
<context>
    <name>TTrendChart</name>
    <message>
        <source>点/射</source>
        <translation>Points/arrow</translation>
    </message>
    <message>
        <source>ハンディキャップ</source>
        <translation>Handicap</translation>
    </message>
    <message>
        <source>グループのハンディキャップ</source>
        <translation>Group handicap</translation>
    </message>
    <message>
        <source>σ (mm)</source>
        <translation>σ (mm)</translation>
    </message>
    <message>
        <source>中心のずれ (mm)</source>
        <translation>Centre offset (mm)</translation>
    </message>
    <message>
        <source>トレンド</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>画像を書き込めません</source>
        <translation>Cannot write the picture</translation>
    </message>
    <message>
        <source>%1 を保存できませんでした。
%2</source>
        <translation>Could not save %1.
%2</translation>
    </message>
</context>
<context>
    <name>TTrendWin</name>
    <message>
        <source>記録</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>距離(m)</source>
        <translation>Distance (m)</translation>
    </message>
    <message>
        <source>的面(cm)</source>
        <translation>Face (cm)</translation>
    </message>
    <message>
        <source>射数</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>点/射</source>
        <translation>Points/arrow</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>HC</source>
        <translation>HC</translation>
    </message>
    <message>
        <source>グループHC</source>
        <translation>Group HC</translation>
    </message>
    <message>
        <source>中心X(mm)</source>
        <translation>Centre X (mm)</translation>
    </message>
    <message>
        <source>中心Y(mm)</source>
        <translation>Centre Y (mm)</translation>
    </message>
    <message>
        <source>σ(mm)</source>
        <translation>σ (mm)</translation>
    </message>
    <message>
        <source>グラフをPNGで保存...</source>
        <translation>Save Chart as PNG...</translation>
    </message>
    <message>
        <source>グラフをSVGで保存...</source>
        <translation>Save Chart as SVG...</translation>
    </message>
    <message>
        <source>表をCSVで保存...</source>
        <translation>Save Table as CSV...</translation>
    </message>
    <message>
        <source>トレンド - %1</source>
        <translation>Trend - %1</translation>
    </message>
    <message>
        <source>トレンド</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>%1 を保存できませんでした。
%2</source>
        <translation>Could not save %1.
%2</translation>
    </message>
</context>
<context>
    <name>TTvManager</name>
    <message>
        <source>合計点を表示</source>
        <translation>Show total points</translation>
    </message>
    <message>
        <source>ヒットを表示</source>
        <translation>Show the hit count</translation>
    </message>
    <message>
        <source>X金数を表示</source>
        <translation>Show the X count</translation>
    </message>
    <message>
        <source>10金数を表示</source>
        <translation>Show the 10 count</translation>
    </message>
    <message>
        <source>9金数を表示</source>
        <translation>Show the 9 count</translation>
    </message>
    <message>
        <source>的中データ(.HIT)を新規作成...</source>
        <translation>New Record (.HIT)...</translation>
    </message>
    <message>
        <source>的中データ(.HIT)を追加(&amp;O)...</source>
        <translation>&amp;Add Record (.HIT)...</translation>
    </message>
    <message>
        <source>新規作成|新しいデータファイルを作成</source>
        <translation>New|Create a new record</translation>
    </message>
    <message>
        <source>グループ(.HGR)を新規追加...</source>
        <translation>Add New Group (.HGR)...</translation>
    </message>
    <message>
        <source>的中データ(.HIT)を新規追加...</source>
        <translation>Add New Record (.HIT)...</translation>
    </message>
    <message>
        <source>グループを開く(&amp;G)...</source>
        <translation>Open &amp;Group...</translation>
    </message>
    <message>
        <source>的中データを開く(&amp;O)...</source>
        <translation>&amp;Open Record...</translation>
    </message>
    <message>
        <source>全て選択する</source>
        <translation>Tick All</translation>
    </message>
    <message>
        <source>全て選択を解除</source>
        <translation>Untick All</translation>
    </message>
    <message>
        <source>選択を解除</source>
        <translation>Untick</translation>
    </message>
    <message>
        <source>選択する</source>
        <translation>Tick</translation>
    </message>
    <message>
        <source>チェックしたデータを印刷できます</source>
        <translation>The ticked records can be printed</translation>
    </message>
    <message>
        <source>印刷したいデータをチェック</source>
        <translation>Tick the records to print</translation>
    </message>
    <message>
        <source>同名のファイルが既に開かれています.</source>
        <translation>A file of the same name is already open.</translation>
    </message>
    <message>
        <source>トレンド...</source>
        <translation>Trend...</translation>
    </message>
</context>
<context>
    <name>TWriteFailure</name>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>書き込む権限がありません。</source>
        <translation>No permission to write.</translation>
    </message>
    <message>
        <source>読み取り専用です。</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>通常のファイルではありません（デバイス、パイプ、フォルダなど）。</source>
        <translation>It is not a regular file (a device, a pipe, a folder or the like).</translation>
    </message>
    <message>
        <source>共有フォルダにある他のユーザーのリンクです。リンク先には書き込みません。</source>
        <translation>It is another user&apos;s link in a shared folder; its target is not written.</translation>
    </message>
    <message>
        <source>保存先のフォルダがありません。</source>
        <translation>The folder to save into does not exist.</translation>
    </message>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>TrendCommand</name>
    <message>
        <source>トレンド</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>トレンドウィンドウを開けません。
%1</source>
        <translation>Cannot open the trend window.
%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zendro は既に起動していますが, 応答がありません.</source>
        <translation>Zendro is already running but does not respond.</translation>
    </message>
</context>
</TS>
