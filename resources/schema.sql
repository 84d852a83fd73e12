-- The database of Code Vantrel, CodingVantrel.mdb. The add-in runs this file when that is missing.
-- Names compare without regard to case. Dates are texts such as '2010-05-17 14:03:09', in local time.

-- The latest recording of each project: a row for each procedure and each declarations section.
CREATE TABLE CodingSize (
    ProjectName TEXT COLLATE NOCASE,
    ModuleName  TEXT COLLATE NOCASE,
    SubName     TEXT COLLATE NOCASE,
    AllSize     INTEGER,
    EffectSize  INTEGER,
    BlankSize   INTEGER,
    CommentSize INTEGER,
    RecDate     TEXT,
    Designer    TEXT COLLATE NOCASE
);

-- A row for each stretch of working time.
CREATE TABLE CodingTime (
    ProjectName TEXT COLLATE NOCASE,
    ModuleName  TEXT COLLATE NOCASE,
    TimeType    TEXT,  -- 设计时间, 运行/调试时间 or 空闲时间
    Time        REAL,  -- seconds
    RecDate     TEXT,  -- when the stretch ended
    Designer    TEXT COLLATE NOCASE,
    Comments    TEXT
);

-- Naming rules. The first row for a name decides; it is in force while "Check" is not 0.
CREATE TABLE VarNameStandard (
    VarName   TEXT COLLATE NOCASE,
    VarPrefix TEXT,
    "Check"   INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE ControlNameStandard (
    ClassName  TEXT COLLATE NOCASE,
    NamePrefix TEXT,
    "Check"    INTEGER NOT NULL DEFAULT 1
);

-- The code library, and the sources that it offers.
CREATE TABLE Code (
    Filename    TEXT,
    Category    TEXT,
    Type        TEXT,
    Description TEXT,
    Source      TEXT,
    Author      TEXT
);

CREATE TABLE URLs (
    URL TEXT
);

-- Effort in minutes. Idle time is not effort.
CREATE VIEW DesignTime AS
SELECT ProjectName, ModuleName, Designer, round(total(Time) / 60, 2) AS 总计
FROM CodingTime
WHERE TimeType IN ('设计时间', '运行/调试时间')
GROUP BY ProjectName, ModuleName, Designer;

-- Each table is summed by itself: joining their rows would multiply both sums.
CREATE VIEW EffortCompare AS
WITH Effort AS (
    SELECT ProjectName, total(Time) / 60 AS Minutes
    FROM CodingTime
    WHERE TimeType IN ('设计时间', '运行/调试时间')
    GROUP BY ProjectName
), Size AS (
    SELECT ProjectName, sum(EffectSize) AS Lines FROM CodingSize GROUP BY ProjectName
), Projects AS (
    SELECT ProjectName FROM Effort UNION SELECT ProjectName FROM Size
)
SELECT Projects.ProjectName         AS 项目名称,
       round(ifnull(Minutes, 0), 2) AS 工作量总计,
       ifnull(Lines, 0)             AS 有效代码总计,
       -- Three significant digits: two decimals would make it 0 for any large project.
       CAST(printf('%.2e', ifnull(Minutes / nullif(Lines, 0), 0)) AS REAL) AS 效率
FROM Projects LEFT JOIN Effort USING (ProjectName) LEFT JOIN Size USING (ProjectName);

INSERT INTO VarNameStandard (VarName, VarPrefix) VALUES
    ('Boolean', 'bln'), ('Byte', 'byt'), ('Collection', 'col'), ('Currency', 'cur'), ('Date', 'dtm'),
    ('Double', 'dbl'), ('Integer', 'int'), ('Long', 'lng'), ('Object', 'obj'), ('Single', 'sng'),
    ('String', 'str'), ('Variant', 'vnt');

INSERT INTO ControlNameStandard (ClassName, NamePrefix) VALUES
    ('Adodc', 'ado'), ('CheckBox', 'chk'), ('ComboBox', 'cbo'), ('CommandButton', 'cmd'),
    ('CommonDialog', 'dlg'), ('Data', 'dat'), ('DataCombo', 'dbc'), ('DataGrid', 'dgd'),
    ('DirListBox', 'dir'), ('DriveListBox', 'drv'), ('DTPicker', 'dtp'), ('FileListBox', 'fil'),
    ('Frame', 'fra'), ('HScrollBar', 'hsb'), ('Image', 'img'), ('ImageList', 'ils'), ('Label', 'lbl'),
    ('Line', 'lin'), ('ListBox', 'lst'), ('ListView', 'lvw'), ('Menu', 'mnu'), ('MSFlexGrid', 'msg'),
    ('MSHFlexGrid', 'flex'), ('OLE', 'ole'), ('OptionButton', 'opt'), ('PictureBox', 'pic'),
    ('ProgressBar', 'prg'), ('RichTextBox', 'rtf'), ('Shape', 'shp'), ('Slider', 'sld'),
    ('StatusBar', 'sta'), ('TabStrip', 'tab'), ('TextBox', 'txt'), ('Timer', 'tmr'), ('Toolbar', 'tlb'),
    ('TreeView', 'tre'), ('UpDown', 'upd'), ('VScrollBar', 'vsb');
