// Menus of the main window: file, import, format with colour schemes and fonts.
#include "workbench/fAnwendung.h"

#include "platform/Schriften.h"
#include "platform/Texte.h"
#include "engine/mBerechnung.h"
#include "stores/mDefinitionen.h"

#include <QActionGroup>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace Applikation {

namespace {

// Each action gets an object name so that Menüeintrag can find it later with findChild.
QAction* eintrag(QMenu* menü, const QString& name, const QString& text)
{
    QAction* a = menü->addAction(text);
    a->setObjectName(name);
    return a;
}

// Font sizes in points offered in the size menu. Each entry keeps its size as data, which
// MenüsAktualisieren compares when ticking.
constexpr int Schriftgrößen[] = {5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20};

} // namespace

// Builds the three menus and installs mBerechnung::MenüHakenSetzen. It must run before
// MenüsAktualisieren, which fills schriftartMenü, the menu created here.
void fAnwendung::menüsAnlegen()
{
    QMenuBar* leiste = menuBar();

    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    connect(eintrag(datei, QStringLiteral("MenüNeu"), QStringLiteral("Neue Komponente")), &QAction::triggered, this,
            [this] { NeueKomponente(); });
    datei->addSeparator();
    connect(eintrag(datei, QStringLiteral("MenüÖffnen"), QStringLiteral("Datei ö&ffnen...")), &QAction::triggered, this,
            [this] { DateiÖffnen(); });
    connect(eintrag(datei, QStringLiteral("MenüSpeichern"), QStringLiteral("Datei &speichern")), &QAction::triggered, this,
            [this] { DateiSpeichern(); });
    connect(eintrag(datei, QStringLiteral("MenüSpeichernUnter"), QStringLiteral("Datei speichern &unter...")),
            &QAction::triggered, this, [this] { DateiSpeichernUnter(); });
    datei->addSeparator();
    connect(eintrag(datei, QStringLiteral("MenüBeenden"), QStringLiteral("Programm &beenden")), &QAction::triggered, this,
            [this] { ProgrammBeenden(); });

    QMenu* import = leiste->addMenu(QStringLiteral("&Import"));
    QMenu* aufzeichnungen = import->addMenu(QStringLiteral("A&ufzeichnungen"));
    aufzeichnungen->menuAction()->setObjectName(QStringLiteral("MenüAufzeichnungen"));
    connect(eintrag(aufzeichnungen, QStringLiteral("MenüAufzeichnungÖffnen"), QStringLiteral("Aufzeichnung importieren...")),
            &QAction::triggered, this, [this] { Ablaufsteuerung(Ablauf::AufzeichnungImportieren); });
    connect(eintrag(aufzeichnungen, QStringLiteral("MenüAufzeichnungSpeichern"), QStringLiteral("Aufzeichnung exportieren...")),
            &QAction::triggered, this, [this] { Ablaufsteuerung(Ablauf::AufzeichnungExportieren); });
    import->addSeparator();
    // One import submenu: its object name, its text, and pairs of the import kind handed to
    // Importieren and the entry's text.
    struct Untermenü {
        const char16_t* name;
        const char16_t* text;
        std::initializer_list<std::pair<int, const char16_t*>> einträge;
    };
    const Untermenü untermenüs[] = {
        {u"MenüImport1", u"&Komponente", {{6, u"&Anordnungen importieren..."}}},
        {u"MenüImport2", u"&Modellierung", {{0, u"&Modelle importieren..."}, {1, u"&Tabellen importieren..."}}},
        {u"MenüImport3",
         u"&Szenario",
         {{2, u"&Zeichnungen importieren..."}, {3, u"O&bjekte importieren..."}, {4, u"&Lichtquellen importieren..."}, {5, u"&Kameras importieren..."}}},
        {u"MenüImport4", u"&Kompatibilität", {{10, u"Altes M&odell impotieren..."}, {11, u"Alte T&abelle impotieren..."}}},
    };
    for (std::size_t i = 0; i < std::size(untermenüs); ++i) {
        const Untermenü& u = untermenüs[i];
        // A separator goes before the fourth submenu only.
        if (i == 3)
            import->addSeparator();
        QMenu* m = import->addMenu(QString::fromUtf16(u.text));
        m->menuAction()->setObjectName(QString::fromUtf16(u.name));
        for (const auto& [art, text] : u.einträge) {
            // Object names combine the submenu's 1-based position and the kind: the second
            // submenu's kind 1 becomes "MenüImpotieren2_1".
            QAction* a = eintrag(m, QStringLiteral("MenüImpotieren%1_%2").arg(i + 1).arg(art), QString::fromUtf16(text));
            // art is captured by value, so each entry calls Importieren with its own kind.
            connect(a, &QAction::triggered, this, [this, art] { Importieren(art); });
        }
    }

    QMenu* format = leiste->addMenu(QStringLiteral("&Format"));
    QMenu* sprache = format->addMenu(QStringLiteral("&Sprache"));
    sprache->menuAction()->setObjectName(QStringLiteral("MenüSprache"));
    QAction* deutsch = eintrag(sprache, QStringLiteral("MenüSprachwahl0"), QStringLiteral("&Deutsch"));
    deutsch->setCheckable(true);
    deutsch->setChecked(true);
    // Choosing the one language changes nothing, the tick included.
    connect(deutsch, &QAction::triggered, deutsch, [deutsch] { deutsch->setChecked(true); });
    format->addSeparator();
    QMenu* schema = format->addMenu(QStringLiteral("&Farbschema"));
    schema->menuAction()->setObjectName(QStringLiteral("MenüFarbschema"));
    const char16_t* schemaNamen[] = {u"Orange", u"Grün", u"Blau", u"Grau"};
    // Scheme numbers run 1 to 4, while the entries are stored at index n − 1; farbschemaGewählt
    // gets the 1-based number.
    for (short n = 1; n <= 4; ++n) {
        QAction* a = eintrag(schema, QStringLiteral("MenüFarbschema%1").arg(n), QString::fromUtf16(schemaNamen[n - 1]));
        a->setCheckable(true);
        farbschemaEinträge[n - 1] = a;
        connect(a, &QAction::triggered, this, [this, n] { farbschemaGewählt(n); });
    }
    // The colour module ticks the chosen scheme's entry.
    mBerechnung::MenüHakenSetzen = [this](int n) {
        // Only the entry whose 1-based number equals n gets ticked. A number outside 1 to 4
        // unticks all four, and empty slots are skipped.
        for (int i = 0; i < 4; ++i)
            if (farbschemaEinträge[i])
                farbschemaEinträge[i]->setChecked(i + 1 == n);
    };
    format->addSeparator();
    schriftartMenü = format->addMenu(QStringLiteral("Schrift&art"));
    schriftartMenü->menuAction()->setObjectName(QStringLiteral("MenüSchriftart"));
    QMenu* größe = format->addMenu(QStringLiteral("Schrift&größe"));
    größe->menuAction()->setObjectName(QStringLiteral("MenüSchriftGröße"));
    for (int g : Schriftgrößen) {
        QAction* a = eintrag(größe, QStringLiteral("MenüSchriftGrößeZahl%1").arg(g), QString::number(g));
        a->setCheckable(true);
        a->setData(g);
        schriftGrößeEinträge << a;
        // A size entry stores its size as the current font size and then refreshes everything
        // through schriftGewählt.
        connect(a, &QAction::triggered, this, [this, g] {
            mDefinitionen::SchriftGröße = static_cast<short>(g);
            schriftGewählt();
        });
    }
}

void fAnwendung::farbschemaGewählt(short nummer)
{
    // Sets the scheme first, then refreshes the window's colours with it.
    mBerechnung::FarbschemaSetzen(nummer);
    FarbschemataAktualisieren();
}

void fAnwendung::schriftGewählt()
{
    // Fonts come first, then the arrangement and the elements. The menus come last, so their ticks
    // show the new name and size.
    SchriftenAktualisieren();
    ElementeAnordnen();
    ElementeAktualisieren();
    MenüsAktualisieren();
}

void fAnwendung::MenüsAktualisieren()
{
    // The font families are added only on the first call; schriftenGeladen keeps later calls from
    // adding the entries twice.
    if (!schriftenGeladen) {
        QStringList namen = QFontDatabase::families();
        // Ascending by character code, capitals before small letters.
        std::stable_sort(namen.begin(), namen.end(),
                         [](const QString& a, const QString& b) { return Plattform::vergleicheBinär(a, b) < 0; });
        for (const QString& name : namen) {
            QAction* a = schriftartMenü->addAction(name);
            // The number is the entry's 0-based position, taken before the entry is appended.
            a->setObjectName(QStringLiteral("MenüSchriftartName%1").arg(schriftartEinträge.size()));
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, name] {
                mDefinitionen::SchriftName = name;
                schriftGewählt();
            });
            schriftartEinträge << a;
        }
        schriftenGeladen = true;
    }
    // A name drawn through its installed substitute ticks that face's entry.
    const QString installiert = Plattform::installierteSchrift(mDefinitionen::SchriftName);
    // With no substitute found, the stored name itself is compared. The comparison is exact on the
    // entry text, so a name matching no family ticks nothing.
    const QString gezeigt = installiert.isEmpty() ? mDefinitionen::SchriftName : installiert;
    for (QAction* a : schriftartEinträge)
        a->setChecked(a->text() == gezeigt);
    for (QAction* a : schriftGrößeEinträge)
        a->setChecked(a->data().toInt() == mDefinitionen::SchriftGröße);
}

QAction* fAnwendung::Menüeintrag(const QString& name) const
{
    // Finds any action named by eintrag, and also submenu actions named through menuAction.
    // Returns nullptr when no action has the name.
    return findChild<QAction*>(name);
}

} // namespace Applikation
