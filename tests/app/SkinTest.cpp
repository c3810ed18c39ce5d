/*
 * Checks how the skin folder's style sheet becomes usable in widgets. `skinStyleSheet` reads
 * `skin.css` from a folder and rewrites the `zzzzzz/` placeholder so that `url()` references load
 * images from that folder. The tests cover four kinds of install paths, a missing sheet,
 * completeness of the shipped skin folder, and the pictures on real page widgets. Each check
 * renders a widget with `grab()` and inspects pixels, so it tests what is actually drawn rather
 * than the text of the sheet.
 */
#include "Skin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Root of the source tree, taken from the macro's value; the shipped `skin` folder and `app.ico`
// are read from here.
const QString sourceDir = QStringLiteral(NIMBRA_SOURCE_DIR);

// Every image of a style sheet: the names after the placeholder.
QStringList imagesOfStyleSheet(const QString &sheet)
{
    QStringList names;
    // Captures everything after the placeholder up to a quote or closing parenthesis, so
    // `url("zzzzzz/probe.png")` yields `probe.png`.
    const QRegularExpression image(QStringLiteral("zzzzzz/([^\")]+)"));
    for (auto match = image.globalMatch(sheet); match.hasNext();)
        names << match.next().captured(1);
    // A sheet may use the same image in several rules; each name is checked once.
    names.removeDuplicates();
    return names;
}

} // namespace

// QtTest runs the private slots in declaration order, and each `_data` slot supplies the rows for
// the slot of the same name without the suffix.
class SkinTest final : public QObject
{
    Q_OBJECT

private slots:
    void placeholderReachesSkinFileWhereverTheProgramLies_data();
    void placeholderReachesSkinFileWhereverTheProgramLies();
    void missingStyleSheetIsEmpty();
    void shippedSkinHasEveryImage();
    void pageWidgetsGetTheirPictures_data();
    void pageWidgetsGetTheirPictures();
};

// The folder names cover blanks, non-ASCII letters and parentheses, all of which must survive in a
// style sheet `url()`.
void SkinTest::placeholderReachesSkinFileWhereverTheProgramLies_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "program";
    QTest::newRow("blanks") << "Nimbra Cleaner 6.6";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Programme für Ärzte");
    QTest::newRow("parentheses") << "programs (x86)";
}

void SkinTest::placeholderReachesSkinFileWhereverTheProgramLies()
{
    QFETCH(QString, folder);

    QTemporaryDir root;
    const QString skin = root.path() + '/' + folder + "/skin";
    // `mkpath` also creates the intermediate folder named by the row, such as `programs (x86)`.
    QVERIFY(QDir().mkpath(skin));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(12, 200, 34));
    QVERIFY(image.save(skin + "/probe.png"));
    QFile sheet(skin + "/skin.css");
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("QWidget#probe { border-image: url(\"zzzzzz/probe.png\"); }\n");
    sheet.close();

    QWidget probe;
    probe.setObjectName("probe");
    probe.resize(16, 16);
    probe.setStyleSheet(skinStyleSheet(skin));
    const QImage shown = probe.grab().toImage();

    // The 8x8 image is stretched over the 16x16 widget by `border-image`, so the centre pixel has
    // the image's exact colour only if the rewritten `url()` resolved to the file.
    QCOMPARE(QColor(shown.pixel(8, 8)), QColor(12, 200, 34));
}

void SkinTest::missingStyleSheetIsEmpty()
{
    QTemporaryDir root;
    // A folder without `skin.css` gives an empty sheet rather than a failure.
    QCOMPARE(skinStyleSheet(root.path() + "/skin"), QString());
}

void SkinTest::shippedSkinHasEveryImage()
{
    const QString skin = sourceDir + "/skin";
    QFile file(skin + "/skin.css");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromLatin1(file.readAll());

    // The images the program loads by name, and those of the style sheet.
    QStringList images{"info.png",      "disk.png",      "registry.png",  "startup.png",
                       "uninstall.png", "tools.png",     "help.png",      "scaning_pre.png",
                       "scaning_1.png", "scaning_2.png", "scaning_3.png", "scaning_done.png",
                       "search.png"};
    // Every page has both a plain icon and a `sys_` variant, for example `sys_disk.png`.
    for (const char *page : {"info", "disk", "registry", "startup", "uninstall", "tools", "help"})
        images << QString("sys_%1.png").arg(page);
    for (const char *category : {"active", "appinfo", "apppath", "appsetting", "driver", "font",
                                 "help", "history", "shared", "sound", "startup"}) {
        images << QString("registry_set_%1.png").arg(category);
    }
    const QStringList ofSheet = imagesOfStyleSheet(sheet);
    // Guards against the pattern silently matching nothing, which would leave the sheet's own
    // images unchecked.
    QVERIFY(ofSheet.size() > 20);
    images << ofSheet;

    QStringList missing;
    for (const QString &image : images) {
        const QString base = skin + '/' + QFileInfo(image).completeBaseName();
        for (const QString &file : {skin + '/' + image, base + "@2x.png", base + ".svg"}) {
            // An SVG counts as present if the file exists, even when `QImage` cannot decode it; a
            // PNG must actually load. All three variants are required for every name.
            if (QImage(file).isNull() && !(file.endsWith(".svg") && QFileInfo::exists(file)))
                missing << QFileInfo(file).fileName();
        }
    }
    // The failure message lists every missing file name, separated by blanks.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    // The application's default window icon, with the large sizes of high-density screens.
    const QIcon applicationIcon(sourceDir + "/app.ico");
    // The icon file must hold a 256x256 image.
    QVERIFY(applicationIcon.availableSizes().contains(QSize(256, 256)));
    // Every image is addressed through the placeholder, never by a fixed folder.
    QVERIFY(!sheet.contains(QRegularExpression("url\\((?!\\s*\"?zzzzzz/)")));
}

void SkinTest::pageWidgetsGetTheirPictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    // The pages' widgets get their pictures from the sheet alone, by object name.
    QTest::newRow("Info image label") << "QLabel"
                                      << "label_img4" << QSize(54, 51);
    QTest::newRow("Tools button") << "QPushButton"
                                  << "pushButtonTool_3" << QSize(81, 81);
    QTest::newRow("Help button") << "QPushButton"
                                 << "pushButtonHelp_4" << QSize(81, 81);
}

void SkinTest::pageWidgetsGetTheirPictures()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QSize, size);

    QWidget page;
    page.setObjectName("page");
    page.setStyleSheet(skinStyleSheet(sourceDir + "/skin") +
                       "QWidget#page { background: #ffffff; }");
    page.resize(200, 200);
    QWidget *widget =
            kind == "QLabel" ? static_cast<QWidget *>(new QLabel(&page)) : new QPushButton(&page);
    widget->setObjectName(name);
    widget->setGeometry(QRect(QPoint(10, 10), size));
    page.show();

    // The middle of the widget shows a coloured tile, neither white nor transparent.
    const QColor middle(page.grab().toImage().pixel(10 + size.width() / 4, 10 + size.height() / 4));
    // `QColor` saturation runs from 0 to 255, and white or grey has 0, so a value over 100 means a
    // coloured tile was drawn.
    QVERIFY2(middle.saturation() > 100, qPrintable(middle.name()));
}

// `QTEST_MAIN` creates the application object that widgets need before any slot runs.
QTEST_MAIN(SkinTest)

#include "SkinTest.moc"
