<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>sorvex::CodeGloss</name>
    <message>
        <source>W1</source>
        <translation>Reach-me: BIG confirmed</translation>
    </message>
    <message>
        <source>W2</source>
        <translation>Reach-me with a plum, 10 medals</translation>
    </message>
    <message>
        <source>W3</source>
        <translation>Reach-me with a torpedo, 1 medal</translation>
    </message>
    <message>
        <source>W4</source>
        <translation>Reach-me and a torpedo, 1 medal</translation>
    </message>
    <message>
        <source>W5</source>
        <translation>Plum, 10 medals; reach-me: BIG confirmed</translation>
    </message>
    <message>
        <source>W6</source>
        <translation>Torpedo, 1 medal; reach-me: BIG confirmed</translation>
    </message>
    <message>
        <source>W7</source>
        <translation>Reach-me: sevens lined up above the window</translation>
    </message>
    <message>
        <source>W8</source>
        <translation>Reach-me: sevens lined up below the window</translation>
    </message>
    <message>
        <source>W9</source>
        <translation>BIG! Enemy battleship sunk!</translation>
    </message>
    <message>
        <source>W10</source>
        <translation>BIG! Torpedo hit!</translation>
    </message>
    <message>
        <source>W11</source>
        <translation>BIG! Counterattack succeeded!</translation>
    </message>
    <message>
        <source>W12</source>
        <translation>BIG! Counterattack!</translation>
    </message>
    <message>
        <source>W13</source>
        <translation>BIG! Ka-boooom!</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>Miss</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>Cherry, 4 medals</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>Plum, 10 medals</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>Submersible and plum, 8 medals</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>Torpedo, 1 medal</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>Reach-me, can&apos;t stop: middle-row cherry, 1-reel sign</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>Reach-me, can&apos;t stop: right-reel 1-reel sign</translation>
    </message>
    <message>
        <source>U3</source>
        <translation>Reach-me, can&apos;t stop: left and middle 2-reel sign</translation>
    </message>
    <message>
        <source>U4</source>
        <translation>Reach-me, can&apos;t stop: torpedo and red 7 1-reel sign</translation>
    </message>
    <message>
        <source>U5</source>
        <translation>Reach-me, can&apos;t stop: sevens with cherry pinching</translation>
    </message>
    <message>
        <source>U6</source>
        <translation>Reach-me, can&apos;t stop: small win missed</translation>
    </message>
    <message>
        <source>U7</source>
        <translation>Reach-me, can&apos;t stop: small win missed on the right</translation>
    </message>
    <message>
        <source>U8</source>
        <translation>Reach-me, can&apos;t stop: small win missed on the right reel</translation>
    </message>
    <message>
        <source>U9</source>
        <translation>Reach-me, can&apos;t stop: plum missed on the right</translation>
    </message>
    <message>
        <source>U10</source>
        <translation>Reach-me, can&apos;t stop: replay missed on the right</translation>
    </message>
    <message>
        <source>U11</source>
        <translation>Reach-me, can&apos;t stop: submersibles in a straight line</translation>
    </message>
    <message>
        <source>U12</source>
        <translation>Reach-me, can&apos;t stop: submersible straight line</translation>
    </message>
    <message>
        <source>U13</source>
        <translation>Reach-me, can&apos;t stop: sevens in a straight line</translation>
    </message>
    <message>
        <source>U14</source>
        <translation>Reach-me, can&apos;t stop: seven straight line</translation>
    </message>
    <message>
        <source>N1</source>
        <translation>Cannot stop: two wins at once</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>Cannot stop??</translation>
    </message>
    <message>
        <source>N3</source>
        <translation>Cannot stop????</translation>
    </message>
    <message>
        <source>N4</source>
        <translation>Left and middle reels cannot stop like this</translation>
    </message>
    <message>
        <source>N5</source>
        <translation>Reach-me, but it may not stop (cold sweat)</translation>
    </message>
    <message>
        <source>N6</source>
        <translation>Miss: no chance of a bonus</translation>
    </message>
    <message>
        <source>N7</source>
        <translation>8-medal win missed</translation>
    </message>
    <message>
        <source>N8</source>
        <translation>8-medal win missed, or a bonus</translation>
    </message>
    <message>
        <source>N9</source>
        <translation>8-medal win surely missed on the left and middle reels</translation>
    </message>
</context>
<context>
    <name>sorvex::Csv</name>
    <message>
        <source>%1 に書き出せませんでした。
%2</source>
        <translation>Could not write to %1.
%2</translation>
    </message>
</context>
<context>
    <name>sorvex::ErrorHistogramChart</name>
    <message>
        <source>〜%1</source>
        <translation>…%1</translation>
    </message>
    <message>
        <source>%1〜</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>ビタ</source>
        <translation>On target</translation>
    </message>
    <message>
        <source>ずれ</source>
        <translation>Off target</translation>
    </message>
    <message>
        <source>直近 %1 回の誤差（ms、目押しの窓の中央から）</source>
        <translation>Last %1 errors (ms from the middle of the target window)</translation>
    </message>
    <message>
        <source>まだ記録がありません。</source>
        <translation>No stops recorded yet.</translation>
    </message>
    <message>
        <source>%1 回のうち、ビタ %2 回、早い %3 回、遅い %4 回。</source>
        <translation>Of %1 stops: %2 on target, %3 early, %4 late.</translation>
    </message>
</context>
<context>
    <name>sorvex::FaultReason</name>
    <message>
        <source>アクセスの権限がありません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限に達しました</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>ファイルかフォルダが見つかりません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>途中にフォルダでないものがあります</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります</source>
        <translation>something of that name already exists</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>装置の読み書きでエラーが起きました</source>
        <translation>input/output error on the device</translation>
    </message>
    <message>
        <source>ほかで使われています</source>
        <translation>it is in use elsewhere</translation>
    </message>
    <message>
        <source>別のファイルシステムへは移せません</source>
        <translation>it cannot be moved to another file system</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>シンボリックリンクがたどれません</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>システムのエラー（番号 %1）</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>読み取りに失敗しました</source>
        <translation>reading failed</translation>
    </message>
    <message>
        <source>書き込みに失敗しました</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>回復できないエラーが起きました</source>
        <translation>an unrecoverable error occurred</translation>
    </message>
    <message>
        <source>ディスクの空きなどが足りません</source>
        <translation>not enough disk space or other resources</translation>
    </message>
    <message>
        <source>開けませんでした</source>
        <translation>it could not be opened</translation>
    </message>
    <message>
        <source>中断されました</source>
        <translation>it was aborted</translation>
    </message>
    <message>
        <source>時間切れになりました</source>
        <translation>it timed out</translation>
    </message>
    <message>
        <source>削除できませんでした</source>
        <translation>it could not be removed</translation>
    </message>
    <message>
        <source>名前を変えられませんでした</source>
        <translation>it could not be renamed</translation>
    </message>
    <message>
        <source>読み書きの位置を移せませんでした</source>
        <translation>seeking failed</translation>
    </message>
    <message>
        <source>大きさを変えられませんでした</source>
        <translation>it could not be resized</translation>
    </message>
    <message>
        <source>権限を変えられませんでした</source>
        <translation>its permissions could not be changed</translation>
    </message>
    <message>
        <source>コピーできませんでした</source>
        <translation>it could not be copied</translation>
    </message>
    <message>
        <source>原因のわからないエラーが起きました</source>
        <translation>an unknown error occurred</translation>
    </message>
    <message>
        <source>データベースのファイルではありません</source>
        <translation>not a database file</translation>
    </message>
    <message>
        <source>データベースが壊れています</source>
        <translation>the database is damaged</translation>
    </message>
    <message>
        <source>書き込みが許されていません</source>
        <translation>writing is not allowed</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>ほかのプログラムが使っていて、待っても空きませんでした</source>
        <translation>another program is using it and did not let go in time</translation>
    </message>
    <message>
        <source>ファイルのロックに失敗しました</source>
        <translation>the file could not be locked</translation>
    </message>
    <message>
        <source>データが大きすぎます</source>
        <translation>the data is too large</translation>
    </message>
    <message>
        <source>記録の決まりに合わないデータです</source>
        <translation>the data breaks the rules of the record</translation>
    </message>
    <message>
        <source>このシステムでは大きなファイルを扱えません</source>
        <translation>this system cannot handle large files</translation>
    </message>
    <message>
        <source>データベースの作りが合いません</source>
        <translation>the database has an unexpected structure</translation>
    </message>
    <message>
        <source>データベースのエラー（番号 %1）</source>
        <translation>database error %1</translation>
    </message>
</context>
<context>
    <name>sorvex::HistoryPageModel</name>
    <message>
        <source>左</source>
        <translation>L</translation>
    </message>
    <message>
        <source>中</source>
        <translation>M</translation>
    </message>
    <message>
        <source>右</source>
        <translation>R</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Spin</translation>
    </message>
    <message>
        <source>回転（%1）</source>
        <translation>Spin (%1)</translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>オートモード</source>
        <translation>Auto mode</translation>
    </message>
    <message>
        <source>移動</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>クイズ</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>目押し練習</source>
        <translation>Stop practice</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>出目（左-中-右）</source>
        <translation>Pattern (L-M-R)</translation>
    </message>
    <message>
        <source>コード</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Judgement</translation>
    </message>
    <message>
        <source>経緯</source>
        <translation>How</translation>
    </message>
</context>
<context>
    <name>sorvex::KeyboardPlay</name>
    <message>
        <source>キー: ↑ または S</source>
        <translation>Key: ↑ or S</translation>
    </message>
    <message>
        <source>キー: ← または Z</source>
        <translation>Key: ← or Z</translation>
    </message>
    <message>
        <source>キー: ↓ または X</source>
        <translation>Key: ↓ or X</translation>
    </message>
    <message>
        <source>キー: → または C</source>
        <translation>Key: → or C</translation>
    </message>
</context>
<context>
    <name>sorvex::PatternBrowser</name>
    <message>
        <source>該当件数</source>
        <translation>Matching patterns</translation>
    </message>
    <message>
        <source>この出目へ移動</source>
        <translation>Go to this pattern</translation>
    </message>
    <message>
        <source>CSV に書き出す</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>出目の一覧</source>
        <translation>Pattern list</translation>
    </message>
    <message>
        <source>絞り込み</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>左リールの番号</source>
        <translation>Left reel stop</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>左(&amp;L)</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>判定の種類</source>
        <translation>Judgement family</translation>
    </message>
    <message>
        <source>種類(&amp;F)</source>
        <translation>&amp;Family</translation>
    </message>
    <message>
        <source>判定のコード</source>
        <translation>Judgement code</translation>
    </message>
    <message>
        <source>コード(&amp;C)</source>
        <translation>&amp;Code</translation>
    </message>
    <message>
        <source>判定の文字</source>
        <translation>Judgement text</translation>
    </message>
    <message>
        <source>判定の文字で絞り込み</source>
        <translation>Filter by judgement text</translation>
    </message>
    <message>
        <source>判定の文字を消去</source>
        <translation>Clear the judgement text</translation>
    </message>
    <message>
        <source>文字(&amp;T)</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>ランプ点灯のみ(&amp;W)</source>
        <translation>Lamp &amp;lit only</translation>
    </message>
    <message>
        <source>ランプ点灯のみ</source>
        <translation>Lamp lit only</translation>
    </message>
    <message>
        <source>未確認のみ(&amp;U)</source>
        <translation>Not yet &amp;seen only</translation>
    </message>
    <message>
        <source>未確認のみ</source>
        <translation>Not yet seen only</translation>
    </message>
    <message>
        <source>見た目が同じ出目</source>
        <translation>Look-alike patterns</translation>
    </message>
    <message>
        <source>リーチ目かどうかが違う</source>
        <translation>Differ in reach-me or not</translation>
    </message>
    <message>
        <source>判定の種類が違う</source>
        <translation>Differ in family</translation>
    </message>
    <message>
        <source>見た目が同じ出目(&amp;A)</source>
        <translation>Look-&amp;alikes</translation>
    </message>
    <message>
        <source>リールに見える 3 × 3 の図柄が同じで答えの違う出目を、組ごとに並べます。</source>
        <translation>Lists the patterns whose 3 × 3 symbols on the reels look the same but whose answers differ, group by group.</translation>
    </message>
    <message>
        <source>%1 組 %2 件（全 %3 件）</source>
        <translation>%1 groups, %2 of %3 patterns</translation>
    </message>
    <message>
        <source>%1 件（全 %2 件）</source>
        <translation>%1 of %2 patterns</translation>
    </message>
    <message>
        <source>該当件数 %1</source>
        <translation>Matching patterns: %1</translation>
    </message>
</context>
<context>
    <name>sorvex::PatternMap</name>
    <message>
        <source>左 %1 中 %2 右 %3: %4 %5</source>
        <translation>L %1 M %2 R %3: %4 %5</translation>
    </message>
    <message>
        <source>確認済み</source>
        <translation>seen</translation>
    </message>
    <message>
        <source>未確認</source>
        <translation>not yet seen</translation>
    </message>
    <message>
        <source>よく間違える出目</source>
        <translation>often answered wrong</translation>
    </message>
    <message>
        <source>いまのリールの出目</source>
        <translation>on the reels now</translation>
    </message>
    <message>
        <source>W ボーナス確定</source>
        <translation>W bonus confirmed</translation>
    </message>
    <message>
        <source>P 小役・はずれ</source>
        <translation>P small win, miss</translation>
    </message>
    <message>
        <source>U 止まらないリーチ目</source>
        <translation>U reach-me, can&apos;t stop</translation>
    </message>
    <message>
        <source>N その他</source>
        <translation>N other</translation>
    </message>
</context>
<context>
    <name>sorvex::PatternMapView</name>
    <message>
        <source>この出目へ移動</source>
        <translation>Go to this pattern</translation>
    </message>
    <message>
        <source>出目マップ</source>
        <translation>Pattern map</translation>
    </message>
    <message>
        <source>左リールの番号ごとに 21×21 のます。行は中リール、列は右リールの番号（1～21）。</source>
        <translation>One 21×21 grid per left reel stop: rows are the middle reel, columns the right reel (1–21).</translation>
    </message>
    <message>
        <source>矢印キー：ますを移動（表の端からは隣の表へ）&#x3000;Home / End：行の端へ&#x3000;PgUp / PgDn：前 / 次の左リールの表へ&#x3000;Ctrl+Home / Ctrl+End：最初 / 最後の出目へ&#x3000;Enter / ダブルクリック：この出目へリールを移動</source>
        <translation>Arrow keys: move between cells (past the edge, into the next grid)  Home / End: to the end of the row  PgUp / PgDn: previous / next left reel stop  Ctrl+Home / Ctrl+End: first / last pattern  Enter / double-click: move the reels to this pattern</translation>
    </message>
    <message>
        <source>左 %1</source>
        <translation>Left %1</translation>
    </message>
    <message>
        <source>確認済み</source>
        <translation>seen</translation>
    </message>
    <message>
        <source>未確認</source>
        <translation>not yet seen</translation>
    </message>
    <message>
        <source>よく間違える</source>
        <translation>often wrong</translation>
    </message>
    <message>
        <source>いまのリールの出目</source>
        <translation>on the reels now</translation>
    </message>
    <message>
        <source>選んだ出目</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>左リールの番号ごとに一つの表：行は中リール、列は右リール（1～21）</source>
        <translation>One grid per left reel stop: rows are the middle reel, columns the right reel (1–21)</translation>
    </message>
</context>
<context>
    <name>sorvex::PatternTableModel</name>
    <message>
        <source>左: %1&#x3000;中: %2&#x3000;右: %3</source>
        <translation>Left: %1; middle: %2; right: %3</translation>
    </message>
    <message>
        <source>済</source>
        <translation>✓</translation>
    </message>
    <message>
        <source>まだ表示していません</source>
        <translation>Not shown yet</translation>
    </message>
    <message>
        <source>左</source>
        <translation>L</translation>
    </message>
    <message>
        <source>中</source>
        <translation>M</translation>
    </message>
    <message>
        <source>右</source>
        <translation>R</translation>
    </message>
    <message>
        <source>出目</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>コード</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Judgement</translation>
    </message>
    <message>
        <source>WIN</source>
        <translation>WIN</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>リールの上段の番号（1～21）</source>
        <translation>The reel&apos;s top-row stop (1–21)</translation>
    </message>
    <message>
        <source>リールの窓に見える 3×3 の図柄</source>
        <translation>The 3×3 symbols seen in the reel window</translation>
    </message>
    <message>
        <source>ボーナス確定でランプが点く出目</source>
        <translation>The lamp lights: bonus confirmed</translation>
    </message>
    <message>
        <source>メイン画面で表示したことのある出目</source>
        <translation>Shown in the main window before</translation>
    </message>
    <message numerus="yes">
        <source>%n 回表示</source>
        <translation>
            <numerusform>Shown once</numerusform>
            <numerusform>Shown %n times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvex::Practice</name>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>上段</source>
        <translation>Top row</translation>
    </message>
    <message>
        <source>下段</source>
        <translation>Bottom row</translation>
    </message>
    <message>
        <source>中段</source>
        <translation>Middle row</translation>
    </message>
    <message>
        <source>%1を左・中・右の順に、各リールの%2に</source>
        <translation>%1: every reel, left to right, %2</translation>
    </message>
    <message>
        <source>%1を%2リールの%3に</source>
        <translation>%1: %2 reel, %3</translation>
    </message>
    <message>
        <source>%1 ms・等倍</source>
        <translation>%1 ms, real speed</translation>
    </message>
    <message>
        <source>%1 ms・スロー ×%2</source>
        <translation>%1 ms, slow ×%2</translation>
    </message>
    <message>
        <source>ビタ</source>
        <translation>On target</translation>
    </message>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 ms</translation>
    </message>
    <message>
        <source>%1リール: %2（%3）</source>
        <translation>%1 reel: %2 (%3)</translation>
    </message>
    <message>
        <source>&#x3000;押した時刻: 入力の時刻</source>
        <translation>  Press time: from the input event</translation>
    </message>
    <message>
        <source>&#x3000;押した時刻: 処理した時刻（入力の時刻が使えませんでした）</source>
        <translation>  Press time: when handled (the input event&apos;s time was unusable)</translation>
    </message>
    <message numerus="yes">
        <source>%nコマ早い</source>
        <translation>
            <numerusform>1 symbol early</numerusform>
            <numerusform>%n symbols early</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nコマ遅い</source>
        <translation>
            <numerusform>1 symbol late</numerusform>
            <numerusform>%n symbols late</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
押してから %n コマ進んでいたので、押した位置に戻しました。</source>
        <translation>
            <numerusform>
The reel had moved on 1 symbol after the press; it was put back where it was pressed.</numerusform>
            <numerusform>
The reel had moved on %n symbols after the press; it was put back where it was pressed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvex::PracticeFiguresModel</name>
    <message>
        <source>回数</source>
        <translation>Stops</translation>
    </message>
    <message>
        <source>ビタ</source>
        <translation>On target</translation>
    </message>
    <message>
        <source>連続ビタ</source>
        <translation>In a row</translation>
    </message>
    <message>
        <source>ビタ率</source>
        <translation>On target
(%)</translation>
    </message>
    <message>
        <source>%1リール</source>
        <translation>%1 reel</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>All</translation>
    </message>
    <message>
        <source>平均誤差
（コマ）</source>
        <translation>Mean
(symbols)</translation>
    </message>
    <message>
        <source>平均誤差
（ms）</source>
        <translation>Mean
(ms)</translation>
    </message>
</context>
<context>
    <name>sorvex::PracticeTrendModel</name>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>平均（コマ）</source>
        <translation>Mean
(symbols)</translation>
    </message>
    <message>
        <source>平均（ms）</source>
        <translation>Mean
(ms)</translation>
    </message>
</context>
<context>
    <name>sorvex::PracticeWindow</name>
    <message>
        <source>左 停止（←・Z）</source>
        <translation>Stop left (←, Z)</translation>
    </message>
    <message>
        <source>キー: ← または Z</source>
        <translation>Key: ← or Z</translation>
    </message>
    <message>
        <source>中 停止（↓・X）</source>
        <translation>Stop middle (↓, X)</translation>
    </message>
    <message>
        <source>キー: ↓ または X</source>
        <translation>Key: ↓ or X</translation>
    </message>
    <message>
        <source>右 停止（→・C）</source>
        <translation>Stop right (→, C)</translation>
    </message>
    <message>
        <source>キー: → または C</source>
        <translation>Key: → or C</translation>
    </message>
    <message>
        <source>目押し練習</source>
        <translation>Stop-timing practice</translation>
    </message>
    <message>
        <source>スタートしてから、目標の図柄を狙って止めてください。</source>
        <translation>Start, then stop the reels on the target.</translation>
    </message>
    <message>
        <source>止めるたびに、ずれをコマとミリ秒で示します。</source>
        <translation>Each stop shows how far off it was, in symbols and milliseconds.</translation>
    </message>
    <message>
        <source>目標</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>狙う図柄</source>
        <translation>Target symbol</translation>
    </message>
    <message>
        <source>狙うリール</source>
        <translation>Target reel</translation>
    </message>
    <message>
        <source>全部（左→中→右）</source>
        <translation>All, left to right</translation>
    </message>
    <message>
        <source>狙う段</source>
        <translation>Target row</translation>
    </message>
    <message>
        <source>図柄(&amp;Y)</source>
        <translation>S&amp;ymbol</translation>
    </message>
    <message>
        <source>リール(&amp;R)</source>
        <translation>&amp;Reel</translation>
    </message>
    <message>
        <source>段(&amp;D)</source>
        <translation>Ro&amp;w</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>メイン画面の速さ</source>
        <translation>Main window speed</translation>
    </message>
    <message>
        <source>実機の速さ（35 ms）</source>
        <translation>Machine speed (35 ms)</translation>
    </message>
    <message>
        <source>メイン画面の速さの欄を 35 にします。実機のリールは 1 コマ約 35.7 ms で回ります。</source>
        <translation>Sets the main window&apos;s speed box to 35. The real machine&apos;s reels turn a symbol every 35.7 ms or so.</translation>
    </message>
    <message>
        <source>スロー</source>
        <translation>Slow mode</translation>
    </message>
    <message>
        <source>等倍（実機どおり）</source>
        <translation>Real speed</translation>
    </message>
    <message>
        <source>スロー ×2</source>
        <translation>Slow ×2</translation>
    </message>
    <message>
        <source>スロー ×3</source>
        <translation>Slow ×3</translation>
    </message>
    <message>
        <source>スロー(&amp;L)</source>
        <translation>S&amp;low</translation>
    </message>
    <message>
        <source>スタート（↑・S）</source>
        <translation>Start (↑, S)</translation>
    </message>
    <message>
        <source>キー: ↑ または S</source>
        <translation>Key: ↑ or S</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>成績のまとめ</source>
        <translation>Summary of the figures</translation>
    </message>
    <message>
        <source>日ごとの成績（新しい日から）</source>
        <translation>Figures by day (latest first)</translation>
    </message>
    <message>
        <source>誤差の分布(&amp;H)</source>
        <translation>Error &amp;histogram</translation>
    </message>
    <message>
        <source>日ごとの成績(&amp;T)</source>
        <translation>Figures by &amp;day</translation>
    </message>
    <message>
        <source>目標: %1</source>
        <translation>Target: %1</translation>
    </message>
    <message>
        <source>メイン画面の速さ: %1 ms</source>
        <translation>Main window speed: %1 ms</translation>
    </message>
    <message>
        <source>メイン画面の速さの欄「%1」は使えません</source>
        <translation>The main window&apos;s speed box &quot;%1&quot; is not a usable speed</translation>
    </message>
    <message>
        <source>回転中: %1</source>
        <translation>Spinning: %1</translation>
    </message>
    <message>
        <source>成績（%1）</source>
        <translation>Figures (%1)</translation>
    </message>
    <message>
        <source>この速さではまだ止めていません。</source>
        <translation>No stops at this speed yet.</translation>
    </message>
    <message>
        <source>全体: ビタ %1 / %2 回（%3）、連続 %4、平均 %5 コマ・%6 ms。直近 %7 回のずれ: 早い %8 回、遅い %9 回。</source>
        <translation>All: %1 of %2 on target (%3), %4 in a row, mean error %5 symbols, %6 ms. Last %7 stops: %8 early, %9 late.</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <extracomment>The result and its details, read out as one.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>sorvex::ProgressChartContents</name>
    <message>
        <source>日ごとの解答数</source>
        <translation>Answers per day</translation>
    </message>
    <message>
        <source>日ごとの正答率</source>
        <translation>Accuracy per day</translation>
    </message>
    <message>
        <source>系統ごとの正答率</source>
        <translation>Accuracy per family</translation>
    </message>
    <message>
        <source>確認した出目の数</source>
        <translation>Patterns seen</translation>
    </message>
    <message>
        <source>復習カードの状態</source>
        <translation>Review cards by state</translation>
    </message>
    <message>
        <source>今後 %1 日の復習予定</source>
        <translation>Reviews due in the next %1 days</translation>
    </message>
    <message>
        <source>日ごとの解答数（直近 %1 日）</source>
        <translation>Answers per day (last %1 days)</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>解答数</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>正解数</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>%1 日間に %2 問に答え、%3 問が正解。</source>
        <translation>%2 answers in %1 days, %3 of them right.</translation>
    </message>
    <message>
        <source>この %1 日間にはクイズの解答がありません。メイン画面で F3 を押してリーチ目クイズを開き、問題に答えると、ここに出ます。</source>
        <translation>No quiz answers in these %1 days. Press F3 in the main window to open the reach-me quiz; your answers show here.</translation>
    </message>
    <message>
        <source>日ごとの正答率（直近 %1 日、答えた日だけ）</source>
        <translation>Accuracy per day (last %1 days, days with answers only)</translation>
    </message>
    <message>
        <source>正答率</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>答えた %1 日の正答率は、合わせて %2。</source>
        <translation>Accuracy over the %1 days with answers: %2.</translation>
    </message>
    <message>
        <source>系統ごとの正答率（これまでのすべての解答）</source>
        <translation>Accuracy per family (every answer so far)</translation>
    </message>
    <message>
        <source>系統</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>正答率は %1。</source>
        <translation>Accuracy: %1.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>まだクイズの解答がありません。メイン画面で F3 を押してリーチ目クイズを開き、問題に答えると、系統ごとの正答率がここに出ます。</source>
        <translation>No quiz answers yet. Press F3 in the main window to open the reach-me quiz; the accuracy per family shows here as you answer.</translation>
    </message>
    <message>
        <source>確認した出目の数（全 %1 中、直近 %2 日）</source>
        <translation>Patterns seen (of all %1, last %2 days)</translation>
    </message>
    <message>
        <source>確認した出目</source>
        <translation>Patterns seen</translation>
    </message>
    <message>
        <source>%1 日間に %2 から %3 へ（全 %4 中）。</source>
        <translation>From %2 to %3 in %1 days (of all %4).</translation>
    </message>
    <message>
        <source>まだ出目を確認していません。メイン画面でリールを回すか▲▼で動かすと、見た出目の数がここに出ます。</source>
        <translation>No pattern seen yet. Spin the reels in the main window or move them with ▲▼; the number of patterns seen shows here.</translation>
    </message>
    <message>
        <source>学習中</source>
        <translation>Learning</translation>
    </message>
    <message>
        <source>復習中</source>
        <translation>In review</translation>
    </message>
    <message>
        <source>再学習中</source>
        <translation>Relearning</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>リーチ目かどうか</source>
        <translation>Reach-me or not</translation>
    </message>
    <message>
        <source>判定の種類</source>
        <translation>Judgement family</translation>
    </message>
    <message>
        <source>計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>カード %1 枚：学習中 %2、復習中 %3、再学習中 %4。</source>
        <translation>%1 cards: %2 learning, %3 in review, %4 relearning.</translation>
    </message>
    <message>
        <source>今後 %1 日の復習予定（今日の分は期限を過ぎたカードを含む）</source>
        <translation>Reviews due in the next %1 days (today with the overdue cards)</translation>
    </message>
    <message>
        <source>今日 %1 枚（期限を過ぎたカードを含む）、%2 日で合わせて %3 枚。</source>
        <translation>%1 today (with the overdue cards), %3 in %2 days.</translation>
    </message>
    <message>
        <source>今後 %1 日に予定の復習はありません。</source>
        <translation>No reviews due in the next %1 days.</translation>
    </message>
    <message>
        <source>復習のカードはまだありません。リーチ目クイズ（F3）の出題を「復習」にして答えると、カードの状態と予定がここに出ます。</source>
        <translation>No review cards yet. Set the reach-me quiz (F3) to ask by &quot;Review&quot; and answer; the cards&apos; states and due days show here.</translation>
    </message>
</context>
<context>
    <name>sorvex::ProgressImport</name>
    <message>
        <source>履歴が読めません。</source>
        <translation>The history cannot be read.</translation>
    </message>
    <message>
        <source>履歴に読めない項目があります。</source>
        <translation>The history has entries that cannot be read.</translation>
    </message>
    <message>
        <source>出目ごとの表示回数が %1 個そろっていません。</source>
        <translation>The counts per pattern are not all %1 there.</translation>
    </message>
    <message>
        <source>出目の表示回数に正しくない値があります。</source>
        <translation>A count per pattern has an invalid value.</translation>
    </message>
    <message>
        <source>クイズの成績が読めません。</source>
        <translation>The quiz results cannot be read.</translation>
    </message>
    <message>
        <source>クイズの成績に読めない項目があります。</source>
        <translation>The quiz results have entries that cannot be read.</translation>
    </message>
    <message>
        <source>ファイルが壊れています。</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>研究の記録ではありません。</source>
        <translation>It is not a study record.</translation>
    </message>
    <message>
        <source>この版の Sorvex が知らない形式（版 %1）です。</source>
        <translation>Its format (version %1) is unknown to this version of Sorvex.</translation>
    </message>
    <message>
        <source>これまでの研究の記録 %1 を開けませんでした（%2）。</source>
        <translation>Could not open the earlier study record %1 (%2).</translation>
    </message>
    <message>
        <source>これまでの研究の記録 %1 を読めませんでした。%2
ファイルは %3 として残します。</source>
        <translation>Could not read the earlier study record %1. %2
The file is kept as %3.</translation>
    </message>
    <message>
        <source>これまでの研究の記録 %1 を読めませんでした。%2</source>
        <translation>Could not read the earlier study record %1. %2</translation>
    </message>
    <message>
        <source>これまでの研究の記録 %1 を新しい記録に移せませんでした（%2）。ファイルはそのまま残します。</source>
        <translation>Could not move the earlier study record %1 into the new record (%2). The file is left as it is.</translation>
    </message>
    <message>
        <source>これまでの研究の記録 %1 を読み込みました。この回の記録は保存されないため、ファイルはそのまま残します。</source>
        <translation>Read the earlier study record %1. This run&apos;s record is not saved, so the file is left as it is.</translation>
    </message>
    <message>
        <source>これまでの研究の記録 %1 を新しい記録に移しました。元のファイルは %2 として残してあります。</source>
        <translation>Moved the earlier study record %1 into the new record. The original file is kept as %2.</translation>
    </message>
    <message>
        <source>これまでの研究の記録 %1 を新しい記録に移しました。元のファイルは名前を変えられなかった（%2）ため、そのまま残してあります。</source>
        <translation>Moved the earlier study record %1 into the new record. The original file could not be renamed (%2) and is left as it is.</translation>
    </message>
</context>
<context>
    <name>sorvex::ProgressPage</name>
    <message>
        <source>成績</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>表示するグラフ</source>
        <translation>Chart shown</translation>
    </message>
    <message>
        <source>期間</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>日ごとのグラフに出す日数。1 日は朝 4 時から翌朝 4 時まで。</source>
        <translation>The days the charts per day show. A day runs from 04:00 to 04:00 the next morning.</translation>
    </message>
    <message>
        <source>直近 %1 日</source>
        <translation>Last %1 days</translation>
    </message>
    <message>
        <source>画像として保存…</source>
        <translation>Save as image…</translation>
    </message>
    <message>
        <source>画像として保存</source>
        <translation>Save as image</translation>
    </message>
    <message>
        <source>表示しているグラフを PNG ファイルに保存します。</source>
        <translation>Saves the chart shown as a PNG file.</translation>
    </message>
    <message>
        <source>グラフ(&amp;G):</source>
        <translation>&amp;Chart:</translation>
    </message>
    <message>
        <source>期間(&amp;D):</source>
        <translation>Perio&amp;d:</translation>
    </message>
    <message>
        <source>まだ記録がありません。

はじめに、メイン画面で F3 を押してリーチ目クイズを開き、問題に答えてみましょう。答えるたびに、日ごとの解答数と正答率、系統ごとの正答率がここに出ます。
リールを回したり▲▼で動かしたりして見た出目の数も、ここで追えます。</source>
        <translation>Nothing recorded yet.

To begin, press F3 in the main window to open the reach-me quiz and answer a question. With every answer, the answers and accuracy per day and the accuracy per family show here.
The patterns you see by spinning the reels or moving them with ▲▼ are counted here too.</translation>
    </message>
    <message>
        <source>グラフと同じ数字の表</source>
        <translation>The chart&apos;s figures as a table</translation>
    </message>
    <message>
        <source>グラフと表</source>
        <translation>Chart and table</translation>
    </message>
    <message>
        <source>%1（表）</source>
        <translation>%1 (table)</translation>
    </message>
    <message>
        <source>画像 %1 を保存できませんでした（%2）。</source>
        <translation>The image %1 could not be saved (%2).</translation>
    </message>
</context>
<context>
    <name>sorvex::QuizTallyModel</name>
    <message>
        <source>コード</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>出題</source>
        <translation>Asked</translation>
    </message>
    <message>
        <source>正解</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>正解率</source>
        <translation>Right %</translation>
    </message>
</context>
<context>
    <name>sorvex::QuizWindow</name>
    <message>
        <source>出目 %1-%2-%3 は、</source>
        <translation>Pattern %1-%2-%3: </translation>
    </message>
    <message>
        <source>もう一度</source>
        <translation>again</translation>
    </message>
    <message>
        <source>復習</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>初めて</source>
        <translation>new</translation>
    </message>
    <message>
        <source>W ボーナス確定 (1)</source>
        <translation>W bonus (1)</translation>
    </message>
    <message>
        <source>P 小役・リプレイ (2)</source>
        <translation>P small win, replay (2)</translation>
    </message>
    <message>
        <source>U 止まらない (3)</source>
        <translation>U cannot stop (3)</translation>
    </message>
    <message>
        <source>N はずれ (4)</source>
        <translation>N miss (4)</translation>
    </message>
    <message>
        <source>リーチ目（ボーナス確定）ですか？</source>
        <translation>Is it a reach-me pattern (bonus confirmed)?</translation>
    </message>
    <message>
        <source>この出目の判定はどの種類ですか？</source>
        <translation>Which family is this pattern&apos;s judgement?</translation>
    </message>
    <message>
        <source>リーチ目クイズ</source>
        <translation>Reach-me quiz</translation>
    </message>
    <message>
        <source>ランダム</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>出題のしかた</source>
        <translation>How questions are chosen</translation>
    </message>
    <message>
        <source>復習：覚えたことを忘れかけるころに、もう一度出します。答えはすべて記録に残ります。</source>
        <translation>Review: asks a pattern again just before you would forget it. Every answer is kept in the record.</translation>
    </message>
    <message>
        <source>出題</source>
        <translation>Ask</translation>
    </message>
    <message>
        <source>リーチ目かどうか</source>
        <translation>Reach-me or not</translation>
    </message>
    <message>
        <source>判定の種類（W・P・U・N）</source>
        <translation>Family (W, P, U, N)</translation>
    </message>
    <message>
        <source>問題の種類</source>
        <translation>Kind of question</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>左リールの停止位置</source>
        <translation>Left reel stop</translation>
    </message>
    <message>
        <source>左リール</source>
        <translation>Left reel</translation>
    </message>
    <message>
        <source>シード（同じ数なら同じ順に出題）</source>
        <translation>Seed (the same number asks in the same order)</translation>
    </message>
    <message>
        <source>同じシードでは、同じ順に問題が出ます。</source>
        <translation>The same seed asks the same questions in the same order.</translation>
    </message>
    <message>
        <source>シード</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>見分けにくい出目も出す(&amp;L)</source>
        <translation>Also ask &amp;look-alike patterns</translation>
    </message>
    <message>
        <source>見分けにくい出目も出す</source>
        <translation>Also ask look-alike patterns</translation>
    </message>
    <message>
        <source>見た目が同じで答えの違う出目も出します。そのときは問題に停止位置の番号を添えます。</source>
        <translation>Also asks patterns that look the same but answer differently; such a question names the stop numbers.</translation>
    </message>
    <message>
        <source>「次の問題」で始めます。</source>
        <translation>Press &quot;Next question&quot; to begin.</translation>
    </message>
    <message>
        <source>はい (Y)</source>
        <translation>Yes (Y)</translation>
    </message>
    <message>
        <source>いいえ (N)</source>
        <translation>No (N)</translation>
    </message>
    <message>
        <source>次の問題 (Enter)</source>
        <translation>Next question (Enter)</translation>
    </message>
    <message>
        <source>答えると、ここに正解と判定が出ます。</source>
        <translation>Once you answer, the right answer and the judgement show here.</translation>
    </message>
    <message>
        <source>まちがえた出目</source>
        <translation>Patterns answered wrong</translation>
    </message>
    <message>
        <source>ダブルクリックで、その出目にリールを移します。</source>
        <translation>Double-click to move the reels to that pattern.</translation>
    </message>
    <message>
        <source>コードごとの成績</source>
        <translation>Results by code</translation>
    </message>
    <message>
        <source>コードごとの成績（これまでの合計）</source>
        <translation>Results by code (all time)</translation>
    </message>
    <message>
        <source>今日の復習は %1 枚、新しいカードは %2 枚です。「次の問題」で始めます。</source>
        <translation>Due today: %1, new cards: %2. Press &quot;Next question&quot; to begin.</translation>
    </message>
    <message>
        <source>第%1問&#x3000;%2%3</source>
        <translation>Question %1: %2%3</translation>
    </message>
    <message>
        <source>第%1問（%2）&#x3000;%3%4</source>
        <translation>Question %1 (%2): %3%4</translation>
    </message>
    <message>
        <source>正解！&#x3000;</source>
        <translation>Right!  </translation>
    </message>
    <message>
        <source>不正解…&#x3000;</source>
        <translation>Wrong…  </translation>
    </message>
    <message>
        <source>&#x3000;（ＢＩＧ確定）</source>
        <translation>  (BIG confirmed)</translation>
    </message>
    <message>
        <source>リールが動いたので、この問題は取り消しました。</source>
        <translation>The reels moved, so this question was withdrawn.</translation>
    </message>
    <message>
        <source>出目を見に行くので、この問題は取り消しました。</source>
        <translation>Going to look at a pattern, so this question was withdrawn.</translation>
    </message>
    <message>
        <source>クイズを閉じたので、この問題は取り消しました。</source>
        <translation>The quiz was closed, so this question was withdrawn.</translation>
    </message>
    <message>
        <source>この回：正解 %1 / %2</source>
        <translation>This sitting: %1 of %2 right</translation>
    </message>
    <message>
        <source>正解 %1 / %2&#x3000;&#x3000;連続正解 %3</source>
        <translation>Right: %1 of %2    In a row: %3</translation>
    </message>
    <message>
        <source>先に答えてください。</source>
        <translation>Answer the open question first.</translation>
    </message>
    <message numerus="yes">
        <source>今日の復習はありません。明日の復習は %n 枚です。</source>
        <translation>
            <numerusform>No reviews today. 1 card is due tomorrow.</numerusform>
            <numerusform>No reviews today. %n cards are due tomorrow.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>今日の復習はすべて終わりました。明日の復習は %n 枚です。</source>
        <translation>
            <numerusform>All of today&apos;s reviews are done. 1 card is due tomorrow.</numerusform>
            <numerusform>All of today&apos;s reviews are done. %n cards are due tomorrow.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvex::RecordBackup</name>
    <message>
        <source>記録を %1 に書き出せませんでした（%2）。</source>
        <translation>Could not write the record to %1 (%2).</translation>
    </message>
</context>
<context>
    <name>sorvex::RecordOpening</name>
    <message>
        <source>この回の記録は保存されません。</source>
        <translation>This run&apos;s record will not be saved.</translation>
    </message>
    <message>
        <source>ファイルはそのまま残します。</source>
        <translation>The file is left as it is.</translation>
    </message>
    <message>
        <source>記録を置くフォルダ %1 を作れませんでした（%2）。</source>
        <translation>Could not create the record&apos;s folder %1 (%2).</translation>
    </message>
    <message>
        <source>記録を置くフォルダ %1 に書き込めません（%2）。</source>
        <translation>Cannot write to the record&apos;s folder %1 (%2).</translation>
    </message>
    <message>
        <source>記録 %1 を読めません（%2）。</source>
        <translation>Cannot read the record %1 (%2).</translation>
    </message>
    <message>
        <source>記録 %1 に書き込めません（%2）。</source>
        <translation>Cannot write to the record %1 (%2).</translation>
    </message>
    <message>
        <source>記録 %1 を開けませんでした（%2）。</source>
        <translation>Could not open the record %1 (%2).</translation>
    </message>
    <message>
        <source>記録 %1 を読めませんでした（%2）。</source>
        <translation>Could not read the record %1 (%2).</translation>
    </message>
    <message>
        <source>記録 %1 を読めませんでした（%2）。ファイルを別の名前に移せなかった（%3）ため、そのまま残します。</source>
        <translation>Could not read the record %1 (%2). The file could not be set aside under another name (%3), so it is left as it is.</translation>
    </message>
    <message>
        <source>記録 %1 を読めませんでした（%2）。ファイルは %3 として残し、新しい記録を始めます。</source>
        <translation>Could not read the record %1 (%2). The file is kept as %3 and a new record is started.</translation>
    </message>
    <message>
        <source>記録 %1 は、この版より新しい Sorvex のものです（形式 %2、この版は %3 まで）。</source>
        <translation>The record %1 is from a newer version of Sorvex (format %2; this version reads up to %3).</translation>
    </message>
    <message>
        <source>%1 は Sorvex の記録とは作りの違うデータベースです。</source>
        <translation>%1 is a database that is not a Sorvex record.</translation>
    </message>
</context>
<context>
    <name>sorvex::ReelMachine</name>
    <message>
        <source>オートモードの間は移動できません。Auto_stop で止めてください。</source>
        <translation>Cannot move during the auto mode. Stop it with Auto_stop.</translation>
    </message>
    <message>
        <source>リールの回転中は移動できません。すべてのリールを止めてください。</source>
        <translation>Cannot move while the reels spin. Stop all the reels first.</translation>
    </message>
</context>
<context>
    <name>sorvex::ReviewDueLabel</name>
    <message>
        <source>リーチ目クイズ（F3）の出題を「復習」にすると出ます。</source>
        <translation>Asked when the reach-me quiz (F3) is set to ask by &quot;Review&quot;.</translation>
    </message>
    <message>
        <source>今日の復習：%1 枚&#x3000;新しいカード：%2 枚</source>
        <translation>Due today: %1    New cards: %2</translation>
    </message>
</context>
<context>
    <name>sorvex::ReviewPanel</name>
    <message>
        <source> 枚</source>
        <translation> cards</translation>
    </message>
    <message>
        <source>1 日に出す新しいカードの数</source>
        <translation>New cards per day</translation>
    </message>
    <message>
        <source>目標の正答率</source>
        <translation>Target recall</translation>
    </message>
    <message>
        <source>復習の日に覚えている確率の目標です。高いほど間隔が短くなり、復習が増えます。</source>
        <translation>The chance of remembering a card on its review day. Higher means shorter intervals and more reviews.</translation>
    </message>
    <message>
        <source>新しいカード／日(&amp;D)</source>
        <translation>New cards per &amp;day</translation>
    </message>
    <message>
        <source>目標の正答率(&amp;R)</source>
        <translation>Target &amp;recall</translation>
    </message>
    <message>
        <source>今日：復習 %1 枚&#x3000;新しいカード %2 枚&#x3000;済み %3 回</source>
        <translation>Today: %1 due    %2 new    %3 answered</translation>
    </message>
    <message>
        <source>%1 %2 枚</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>これから %1 日の復習：%2</source>
        <translation>Due in the next %1 days: %2</translation>
    </message>
    <message>
        <source>ja_JP</source>
        <extracomment>The locale whose names of the weekdays the forecast uses.</extracomment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>M/d(ddd)</source>
        <extracomment>How the forecast writes a day, as a QDate format.</extracomment>
        <translation>ddd d MMM</translation>
    </message>
</context>
<context>
    <name>sorvex::SeenCountsModel</name>
    <message>
        <source>%1: %2 中 %3 を確認</source>
        <translation>%1: %3 of %2</translation>
    </message>
    <message>
        <source>コード</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Judgement</translation>
    </message>
    <message>
        <source>表示回数</source>
        <translation>Times shown</translation>
    </message>
    <message>
        <source>確認した出目</source>
        <translation>Patterns seen</translation>
    </message>
</context>
<context>
    <name>sorvex::StudyRecord</name>
    <message>
        <source>記録に使う Qt の SQLite ドライバー（Debian のパッケージ libqt6sql6-sqlite）が使えません。この回の記録は残りません。</source>
        <translation>Qt&apos;s SQLite driver, which keeps the record (Debian package libqt6sql6-sqlite), is not available. Nothing of this run will be recorded.</translation>
    </message>
    <message>
        <source>記録 %1 に書き込めませんでした（%2）。書き込めるようになるまで、記録は保存されません。</source>
        <translation>Could not write to the record %1 (%2). Nothing is saved until it can be written again.</translation>
    </message>
    <message>
        <source>記録がないため、書き出せませんでした。</source>
        <translation>There is no record to export.</translation>
    </message>
</context>
<context>
    <name>sorvex::StudyTools</name>
    <message>
        <source>リーチ目の研究(&amp;S)…</source>
        <translation>Reach-me &amp;study…</translation>
    </message>
    <message>
        <source>リーチ目クイズ(&amp;Q)…</source>
        <translation>Reach-me &amp;quiz…</translation>
    </message>
    <message>
        <source>目押し練習(&amp;P)…</source>
        <translation>Stop-timing &amp;practice…</translation>
    </message>
</context>
<context>
    <name>sorvex::StudyWindow</name>
    <message>
        <source>リーチ目の研究</source>
        <translation>Reach-me study</translation>
    </message>
    <message>
        <source>出目の一覧(&amp;1)</source>
        <translation>Pattern list (&amp;1)</translation>
    </message>
    <message>
        <source>履歴(&amp;2)</source>
        <translation>History (&amp;2)</translation>
    </message>
    <message>
        <source>確認状況(&amp;3)</source>
        <translation>Seen counts (&amp;3)</translation>
    </message>
    <message>
        <source>出目マップ(&amp;4)</source>
        <translation>Pattern map (&amp;4)</translation>
    </message>
    <message>
        <source>CSV に書き出す…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>メイン画面のキー：&#x3000;start ↑ / S&#x3000;&#x3000;stop ← ↓ → / Z X C&#x3000;&#x3000;フォーカスのあるボタン Enter / Space&#x3000;&#x3000;研究 F2&#x3000;&#x3000;クイズ F3&#x3000;&#x3000;目押し練習 F4</source>
        <translation>Main window keys:  start ↑ / S    stop ← ↓ → / Z X C    focused button Enter / Space    study F2    quiz F3    stop practice F4</translation>
    </message>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>この出目へ移動</source>
        <translation>Go to this pattern</translation>
    </message>
    <message>
        <source>メイン画面に表示したすべての判定（新しい順）</source>
        <translation>Every judgement the main window showed (newest first)</translation>
    </message>
    <message>
        <source>確認状況</source>
        <translation>Seen counts</translation>
    </message>
    <message>
        <source>記録を消去…</source>
        <translation>Clear the record…</translation>
    </message>
    <message>
        <source>記録を消去</source>
        <translation>Clear the record</translation>
    </message>
    <message>
        <source>履歴と確認状況をすべて消去します。先に確認します。</source>
        <translation>Clears the whole history and the seen counts, after asking.</translation>
    </message>
    <message>
        <source>記録を書き出す…</source>
        <translation>Back up the record…</translation>
    </message>
    <message>
        <source>記録を書き出す</source>
        <translation>Back up the record</translation>
    </message>
    <message>
        <source>記録のすべてを、選んだファイルに写します。</source>
        <translation>Copies the whole record to a file of your choice.</translation>
    </message>
    <message>
        <source>移動する出目を一覧から選んでください。</source>
        <translation>Choose a pattern in the list to go to.</translation>
    </message>
    <message>
        <source>選んだ出目までリールを▲▼で動かして判定します（Enter またはダブルクリック）。</source>
        <translation>Steps the reels with ▲▼ to the chosen pattern and judges it (Enter or double-click).</translation>
    </message>
    <message>
        <source>マップで選んだ出目までリールを▲▼で動かして判定します（Enter またはダブルクリック）。</source>
        <translation>Steps the reels with ▲▼ to the pattern chosen in the map and judges it (Enter or double-click).</translation>
    </message>
    <message>
        <source>全 %1 中 %2 の出目を確認</source>
        <translation>%2 of all %1 patterns seen</translation>
    </message>
    <message>
        <source>履歴と確認状況をすべて消去します。よろしいですか？</source>
        <translation>This clears the whole history and the seen counts. Go ahead?</translation>
    </message>
    <message>
        <source>CSV に書き出す</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Sorvex の記録 (*.sqlite)</source>
        <translation>Sorvex records (*.sqlite)</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>成績(&amp;5)</source>
        <translation>Progress (&amp;5)</translation>
    </message>
</context>
<context>
    <name>sorvex::Symbol</name>
    <message>
        <source>赤７</source>
        <translation>Red 7</translation>
    </message>
    <message>
        <source>青７</source>
        <translation>Blue 7</translation>
    </message>
    <message>
        <source>チェリー</source>
        <translation>Cherry</translation>
    </message>
    <message>
        <source>プラム</source>
        <translation>Plum</translation>
    </message>
    <message>
        <source>リプレイ</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>魚雷</source>
        <translation>Torpedo</translation>
    </message>
    <message>
        <source>潜水艦</source>
        <translation>Submersible</translation>
    </message>
</context>
</TS>
