#include "workbench/mStart.h"

#include "platform/Programmstart.h"
#include "platform/Texte.h"
#include "platform/Zeichenpause.h"
#include "stores/mDefinitionen.h"
#include "workbench/fAnwendung.h"
#include "workbench/fSplash.h"
#include "workbench/mKonfiguration.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QWindow>

namespace Applikation::mStart {

namespace {

void meldungSetzen(const QString& Meldung)
{
    fSplash& s = Splash();
    // A text beginning with "Fehler" turns the line red; no later text turns it back.
    if (Meldung.left(6) == QStringLiteral("Fehler")) {
        QPalette p = s.Anzeige->palette();
        p.setColor(QPalette::WindowText, QColor(200, 0, 0));
        s.Anzeige->setPalette(p);
    }
    s.Anzeige->setText(Meldung);
    s.AnzeigeEinpassen();
}

// How long a start message waits at most for its window to be put on the screen.
constexpr int SichtbarWartezeitMs = 2000;

bool aufDemBildschirm(const QWidget& w)
{
    return w.windowHandle() && w.windowHandle()->isExposed();
}

void zusatzZeigen()
{
    Splash().Zusatz->setText(QStringLiteral("Version ") + mDefinitionen::VersionsText);
}

// Why the file named on the command line did not open. The workbench opens the name with the
// extension ".kmr": a file of another extension that is there is no configuration; else the
// reader's reason names the file it looked for.
QString startDateiGrund(const QString& genannt)
{
    const QFileInfo geöffnet(mKonfiguration::KonfigurationsPfad());
    const QFileInfo datei(genannt);
    if (!geöffnet.exists() && datei.isFile() && datei.absoluteFilePath() != geöffnet.absoluteFilePath())
        return QStringLiteral("Die Datei '%1' ist keine Konfiguration (*.kmr).").arg(genannt);
    return mKonfiguration::zustand.Lesefehler;
}

} // namespace

Befehlszeilenantwort BefehlszeileBeantworten(const QStringList& argumente)
{
    const QString gebrauch = QStringLiteral(
        "Aufruf: kinemora [--] [Datei.kmr]\n"
        "       kinemora --help | -h | --version\n"
        "Öffnet die Konfiguration (*.kmr) in der Werkbank; ohne Datei startet sie leer.\n"
        "Die Wörter des Dateinamens werden mit je einem Leerzeichen verbunden:\n"
        "kinemora Mein Modell - Kopie.kmr öffnet \"Mein Modell - Kopie.kmr\".\n"
        "Ein Wort mit \"-\" am Anfang, das keine der Optionen unten ist, ist vor dem\n"
        "Dateinamen unbekannt; danach gehört es zum Namen, auch \"--\" (das dort ebenso die\n"
        "Optionen beendet): kinemora a -- b.kmr öffnet \"a -- b.kmr\". Nach \"--\" gehört\n"
        "jedes Wort zum Dateinamen: kinemora -- -name.kmr (oder ./-name.kmr).\n"
        "Beispiele liegen in /usr/share/kinemora/Beispiele (mit dem Paket installiert;\n"
        "vor dem Ändern in einen eigenen Ordner kopieren); tools/run.sh legt eine Kopie\n"
        "von Bremsweg.kmr in ~/.local/share/kinemora/Beispiele an (oder in\n"
        "$XDG_DATA_HOME/kinemora/Beispiele, wenn XDG_DATA_HOME gesetzt ist).\n"
        "  -h, --help   zeigt diese Hilfe (auch nach dem Dateinamen)\n"
        "  --version    zeigt die Version (auch nach dem Dateinamen)\n"
        "  --           beendet die Optionen\n"
        "Mehr mit \"man kinemora\".");
    QStringList datei;
    bool optionen = true;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (optionen) {
            if (a == QLatin1String("--version"))
                return {QStringLiteral("kinemora ") + Plattform::Programmstart::Versionsnummer()};
            if (a == QLatin1String("--help") || a == QLatin1String("-h"))
                return {gebrauch};
            if (a == QLatin1String("--")) {
                optionen = false;
                // Before the name it only ends the options; once the name has begun it is one
                // of its words as well, as every word beginning with "-" is there.
                if (datei.isEmpty())
                    continue;
            }
            // Taken as a file name, a mistyped option would end in a start error on the splash
            // window; told here, it needs no display. Once the name has begun, a word such as
            // the "-" of "Mein Modell - Kopie.kmr" is part of it.
            if (datei.isEmpty() && a.startsWith(u'-'))
                return {QStringLiteral("Unbekannte Option \"%1\".\n").arg(a) + gebrauch, 2};
        }
        datei.append(a);
    }
    return {QString(), 0, datei.join(u' ')};
}

fAnwendung& Hauptfenster()
{
    if (!zustand.anwendung)
        zustand.anwendung = new fAnwendung();
    return *zustand.anwendung;
}

fSplash& Splash()
{
    if (!zustand.splash)
        zustand.splash = new fSplash();
    return *zustand.splash;
}

void zurücksetzen()
{
    delete zustand.anwendung;
    delete zustand.splash;
    zustand = Zustand{};
}

void Main(const QStringList& argumente)
{
    ProgrammStarten(BefehlszeileBeantworten(argumente).Befehlszeile);
}

void StartMeldungZeigen(const QString& Meldung)
{
    meldungSetzen(Meldung);
    fSplash& s = Splash();
    s.show();
    s.raise();
    // A window that was just shown is drawn only once the window system has put it on the screen;
    // until then a repaint goes nowhere.
    if (!aufDemBildschirm(s))
        Plattform::Zeichenpause(SichtbarWartezeitMs, [&s] { return aufDemBildschirm(s); });
    s.repaint();
}

void StartMeldungAktualisieren(const QString& Meldung)
{
    meldungSetzen(Meldung);
    Splash().Anzeige->repaint();
}

void HauptfensterZeigen()
{
    Hauptfenster().show();
    Splash().hide();
}

void StartFehlerMelden(const QString& Meldung)
{
    QElapsedTimer uhr;
    uhr.start();
    StartMeldungZeigen(QStringLiteral("Fehler: ") + Meldung);
    // The user cannot act during the wait; the message and the main window behind it are drawn.
    // Input stays dropped until the start window is gone and the title is the empty workbench's:
    // a key pressed while the message is still on the screen does nothing.
    Plattform::Zeichenpause(static_cast<int>(zustand.FehlerWartezeitMs - uhr.elapsed()), {}, [] {
        // The workbench runs on empty instead of ending: the user can open another file.
        fAnwendung& f = Hauptfenster();
        f.AllesZurücksetzen();
        mDefinitionen::KomponentenName.clear();
        mDefinitionen::AktuelleDatei.clear();
        f.setWindowTitle(f.TitelLeisteBestücken());
        Splash().hide();
        f.raise();
    });
}

void ProgrammStarten(QString Befehlszeile)
{
    namespace D = mDefinitionen;
    D::VersionsText = Plattform::Programmstart::Versionsnummer() + u' ' + QStringLiteral(" DR");
    fSplash& s = Splash();
    s.Warnung->setText(QStringLiteral("Bitte einen Moment Geduld"));
    StartMeldungZeigen(QStringLiteral("Anwendung wird initialisiert..."));
    fAnwendung& f = Hauptfenster();

    if (Befehlszeile.isEmpty()) {
        f.StandardWerteSetzen();
        zusatzZeigen();
        f.MenüsAktualisieren();
        f.setWindowTitle(f.TitelLeisteBestücken());
        HauptfensterZeigen();
        return;
    }

    f.StandardWerteSetzen();
    const QString genannt = Plattform::pfadNormal(Befehlszeile);
    D::KomponentenName = PfadDateiname(Befehlszeile);
    zusatzZeigen();
    D::AktuellerOrdner = PfadOrdner(Befehlszeile);
    D::AktuelleDatei = D::KomponentenName + u'.' + PfadEndung(Befehlszeile, QStringLiteral("kmr"));
    StartMeldungZeigen(D::AktuelleDatei + QStringLiteral(" wird geöffnet..."));
    const QString ergebnis = f.KonfigurationsDateiÖffnen();
    StartMeldungZeigen(QStringLiteral("Startvorgang abgeschlossen"));
    bool zahl = false;
    const int n = ergebnis.toInt(&zahl);
    if (zahl && n == 0) {
        HauptfensterZeigen();
    } else if (zahl && n > 0) {
        f.ElementeAnordnen();
        HauptfensterZeigen();
        if (f.FehlerZeigen)
            f.FehlerZeigen(fAnwendung::NichtInterpretiertText(n, f.FehlerErgebnis));
    } else {
        const QString grund = startDateiGrund(genannt);
        HauptfensterZeigen();
        StartFehlerMelden(QStringLiteral("Fehler beim Starten der Anwendung")
                          + (grund.isEmpty() ? QString() : u'\n' + grund));
    }
}

} // namespace Applikation::mStart
