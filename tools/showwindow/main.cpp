// showwindow WHAT [ARGS] [--grab FILE] [--seed N]
//   game STYLE LEVEL     the game window on a level of style 0 (Game A), 1 (Game B) or 2 (the data
//                        folder's spelling list, or cat, dog and bird)
//   welcome [STYLE]      the welcome window
//   prefs | about [TAB] | scores STYLE | wild | newhigh | progress [VALUE]
//   spelling [WORDS] | addword [WORDS]   a word-list editor over the welcome window, its list
//                        holding WORDS sample words (30 unless given)
// Runs the program's own start-up first (with its data folder), then shows the window. The
// word-list editors get a data folder of their own, so closing them never touches the player's
// lists. With --grab the window is written to FILE and the program quits; otherwise it stays open.
// With --seed the random source is seeded, so a board looks the same at every run.
#include "app/Application.h"
#include "app/Assets.h"
#include "app/Entry.h"
#include "app/Module1.h"
#include "app/WordListFile.h"
#include "boards/frmProgress.h"
#include "game/frmGame.h"
#include "game/frmWild.h"
#include "scores/frmNewHigh.h"
#include "scores/frmShowHigh.h"
#include "windows/WelcomeRules.h"
#include "windows/WindowSet.h"
#include "windows/frmAbout.h"
#include "windows/frmMain.h"
#include "windows/frmPrefs.h"
#include "wordlists/frmAddWord.h"
#include "wordlists/frmSpellingList.h"

#include <QComboBox>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Every so many words of the dictionary, for a list long enough to scroll.
QStringList sampleWords(int count)
{
    const QStringList all = Assets::words310().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList words;
    for (int i = 0; i < count && !all.isEmpty(); ++i)
        words.append(all.at((qsizetype(i) * 2711) % all.size()));
    return words;
}

} // namespace

int main(int argc, char** argv)
{
    entry::prepareProcess();
    Module1::ResetGlobals();
    windowset::install();
    Application app(argc, argv);
    Assets::setPackageDir(QStringLiteral(QUILLMERE_PACKAGE_DIR));   // the build tree's package
    QStringList args = app.arguments().mid(1);
    QString grabFile;
    if (const qsizetype at = args.indexOf(QStringLiteral("--grab")); at >= 0 && at + 1 < args.size()) {
        grabFile = args.at(at + 1);
        args.remove(at, 2);
    }
    if (const qsizetype at = args.indexOf(QStringLiteral("--seed")); at >= 0 && at + 1 < args.size()) {
        const quint64 seed = args.at(at + 1).toULongLong();
        services().makeRandom = [seed] { return std::make_unique<StdRandomSource>(seed); };
        args.remove(at, 2);
    }
    const QString what = args.value(0, QStringLiteral("welcome"));
    const auto number = [&](int i, int fallback) { return args.size() > i ? args.at(i).toInt() : fallback; };

    const bool editor = what == QLatin1String("spelling") || what == QLatin1String("addword");
    QTemporaryDir editorData;
    if (editor)
        qputenv("XDG_DATA_HOME", editorData.path().toLocal8Bit());
    app.Initialize();
    if (editor)
        WordListFile::write(Module1::DataFile(what == QLatin1String("spelling") ? Module1::datafile::kSpellingList
                                                                                 : Module1::datafile::kAddedWords),
                            sampleWords(number(1, 30)));
    Module1::UseBackMusic = false;
    // The data folder's spelling list when it has one, so a list's board generation can be watched.
    if (Module1::SpellingList.isEmpty())
        Module1::SpellingList = {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("bird")};
    QWidget* shown = nullptr;
    // Modal windows are shown without blocking, so they can be looked at and grabbed.
    services().execDialog = [&shown](QDialog& d) {
        d.show();
        shown = &d;
        return 0;
    };
    if (what == QLatin1String("game")) {
        Module1::myGameStyle = number(1, 0);
        Module1::Words = Module1::myGameStyle == gamestyle::SpellingList
            ? welcome::spellingDictionary(Module1::SpellingList)
            : dict::framed(Assets::words310());
        frmGame* game = SharedInstance<frmGame>::get();
        game->myLevel = number(2, 1);
        game->SetupBoard();
        shown = game;
    } else if (what == QLatin1String("welcome")) {
        Module1::myGameStyle = number(1, 0);
        frmMain* w = SharedInstance<frmMain>::get();
        w->show();
        shown = w;
    } else if (what == QLatin1String("prefs")) {
        services().execDialog(*SharedInstance<frmPrefs>::get());
    } else if (what == QLatin1String("about")) {
        frmAbout* about = SharedInstance<frmAbout>::get();
        if (auto* tabs = about->findChild<QTabWidget*>())
            tabs->setCurrentIndex(number(1, 0));
        services().execDialog(*about);
    } else if (what == QLatin1String("scores")) {
        Module1::myGameStyle = number(1, 0);
        SharedInstance<frmMain>::get()->show();
        services().execDialog(*SharedInstance<frmShowHigh>::get());
    } else if (what == QLatin1String("wild")) {
        SharedInstance<frmGame>::get();
        services().execDialog(*SharedInstance<frmWild>::get());
    } else if (what == QLatin1String("spelling")) {
        SharedInstance<frmMain>::get()->show();
        services().execDialog(*SharedInstance<frmSpellingList>::get());
    } else if (what == QLatin1String("addword")) {
        SharedInstance<frmMain>::get()->show();
        services().execDialog(*SharedInstance<frmAddWord>::get());
    } else if (what == QLatin1String("newhigh")) {
        SharedInstance<frmGame>::get()->myScore = 4321;
        services().execDialog(*SharedInstance<frmNewHigh>::get());
    } else if (what == QLatin1String("progress")) {
        SharedInstance<frmMain>::get()->show();
        frmProgress* strip = SharedInstance<frmProgress>::get();
        strip->ProgressBar1()->setValue(number(1, 60));
        shown = strip;
    }
    if (!grabFile.isEmpty() && shown) {
        QTimer::singleShot(300, &app, [shown, grabFile] {
            shown->grab().save(grabFile);
            QCoreApplication::exit(0);
        });
    }
    return app.exec();
}
