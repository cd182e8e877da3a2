// The library's diagram: binding to a data source, the selection bar, the configuration file,
// saving and opening diagrams.
#include "library/modeleditor/cDiagramm.h"

#include "library/engine/mBerechnung.h"
#include "platform/Ordnerdatei.h"
#include "platform/Texte.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

#include <QFile>
#include <cmath>

namespace Quindel {

namespace {

// The name shown for "no quantity". It is put before every name list read from the data source, so
// chooser position 1 is always this empty choice, and ListeTeile returns it when the chosen
// quantity is not listed.
const QString leer = QStringLiteral("<Leer>");

// A list with ";" appended, cut at every ";": two neighbouring ";" give an empty part.
QStringList teile(const QString& liste)
{
    // Appending ";" before splitting and then dropping the last part makes a trailing ";" add no
    // entry. For example, "a;b" becomes "a;b;", which splits to a, b and an empty part, leaving a
    // and b. An empty list still yields one empty part.
    QStringList t = (liste + QLatin1Char(';')).split(QLatin1Char(';'));
    t.removeLast();
    return t;
}

// A property of the data source, or a member without arguments of that name.
QVariant lesen(Applikation::Element& quelle, const QString& name)
{
    // A property of that name is tried first. Only when there is none is the member called without
    // arguments. When neither gives a value, the result is an empty QVariant.
    if (auto v = quelle.eigenschaft(name))
        return *v;
    return quelle.aufrufen(name).value_or(QVariant());
}

QString liste(Applikation::Element& quelle, const char16_t* name, int objekt)
{
    // Calls the list member with the object number and two true flags. A failed call gives an
    // empty QVariant, which wertAus turns into text.
    return Applikation::wertAus<QString>(
        quelle.aufrufen(QString::fromUtf16(name), {objekt, true, true}).value_or(QVariant()));
}

// A copy that replaces the target only once it is complete; the reason when it could not.
QString kopieren(const QString& von, const QString& nach)
{
    // With either name empty, no file is touched. An empty result means success, and callers test
    // for that.
    if (von.isEmpty() || nach.isEmpty())
        return QStringLiteral("Es ist keine Datei genannt.");
    return Plattform::Textdatei::kopieren(von, nach);
}

// Rounds to the given number of decimal places before turning the number into text.
QString zahl(double wert, int stellen) { return Plattform::CStr(Plattform::Round(wert, stellen)); }

} // namespace

// ---- Quantity chooser --------------------------------------------------------------------------

int Größenwahl::IndexGröße() const
{
    // indexOf gives -1 for a quantity that is not listed, so the result is 0. For ListeGrößen
    // "<Leer>;Zeit;Weg" and WertGröße "Zeit", indexOf gives 1 and the result is 2.
    return static_cast<int>(teile(ListeGrößen).indexOf(WertGröße)) + 1;
}

QString Größenwahl::ListeTeile() const
{
    // The key list runs parallel to the name list, so position n uses key n-1. The leading
    // "<Leer>" entry has the key "Skalar" and is therefore offered "Wert".
    const int n = IndexGröße();
    const QStringList s = teile(ListeSchlüssel);
    if (n < 1 || n > s.size())
        return leer;
    return s[n - 1] == QLatin1String("Vektor") ? QStringLiteral("Betrag;x;y;z;Richtungswinkel;Höhenwinkel")
                                               : QStringLiteral("Wert");
}

// A text that is no number, is not finite, or lies beyond the int range gives 0, which callers
// take as "nothing chosen". Other values are cut toward zero: 2.9 gives 2 and -1.5 gives -1.
int cDiagramm::AuswahlZahl(const QString& text) const
{
    bool ok = false;
    const double w = Plattform::CDbl(text, &ok);
    if (!ok || !std::isfinite(w) || std::abs(w) > 2147483647.0)
        return 0;
    return static_cast<int>(std::trunc(w));
}

// ---- Binding -----------------------------------------------------------------------------------

void cDiagramm::GrößenDefinieren(Applikation::Element* quelle)
{
    // Without an argument, the source bound earlier is kept. With none ever bound, nothing
    // changes.
    if (quelle)
        datenquelle_ = quelle;
    if (!datenquelle_)
        return;
    Applikation::Element& q = *datenquelle_;
    tempDateiAufzeichnung_ = Applikation::wertAus<QString>(lesen(q, QStringLiteral("TempDateiAufzeichnung")));
    anzahlObjekte_ = Applikation::wertAus<int>(lesen(q, QStringLiteral("AnzahlObjekte")));
    auswahl_.ObjektMaximum = anzahlObjekte_;
    // The lists are asked for the objects currently entered for x and y; a text that is no number
    // asks for object 0.
    const int ox = AuswahlZahl(auswahl_.ObjektnummerX);
    const int oy = AuswahlZahl(auswahl_.ObjektnummerY);
    // Each list gets a leading entry for the empty choice: name "<Leer>", key "Skalar", number 0,
    // and "?" as symbol and unit. Chooser position 1 therefore maps to quantity 0.
    auto holen = [&q](int o, QStringList* ziel) {
        ziel[0] = teile(leer + QLatin1Char(';') + liste(q, u"ListeNamen", o));
        ziel[1] = teile(QStringLiteral("Skalar;") + liste(q, u"ListeSchlüssel", o));
        ziel[2] = teile(QStringLiteral("0;") + liste(q, u"ListeNummern", o));
        ziel[3] = teile(QStringLiteral("?;") + liste(q, u"ListeZeichen", o));
        ziel[4] = teile(QStringLiteral("?;") + liste(q, u"ListeEinheiten", o));
    };
    // Index 0 holds the names, 1 the keys, 2 the numbers, 3 the symbols and 4 the units.
    QStringList x[5], y[5];
    holen(ox, x);
    holen(oy, y);
    auswahl_.GrößeX.ListeGrößen = x[0].join(QLatin1Char(';'));
    auswahl_.GrößeY.ListeGrößen = y[0].join(QLatin1Char(';'));
    auswahl_.GrößeX.ListeSchlüssel = x[1].join(QLatin1Char(';'));
    auswahl_.GrößeY.ListeSchlüssel = y[1].join(QLatin1Char(';'));
    Tabellen(x[0], x[1], x[2], x[3], x[4], true);
    Tabellen(y[0], y[1], y[2], y[3], y[4], false);
    // Runs after the tables are rebuilt, so the chosen series' binding gets quantity numbers from
    // the new tables before the change is reported and the diagram redrawn.
    AuswahlÜbernehmen();
    AuswahlGeändert();
    BeiBedarfWiederherstellen();
}

void cDiagramm::Tabellen(const QStringList& namen, const QStringList& schlüssel, const QStringList& nummern,
                         const QStringList& zeichen, const QStringList& einheiten, bool inX)
{
    // The count of quantities is the longest of the lists other than the numbers. Because of the
    // leading entry it is at least 1.
    const int anzahl = static_cast<int>(
        std::max({namen.size(), schlüssel.size(), zeichen.size(), einheiten.size()}));
    // The tables by quantity number reach the largest number listed, whatever the count of
    // entries; a number below 0 or beyond the 16-bit range names no quantity.
    std::vector<int> k(static_cast<std::size_t>(nummern.size()));
    // Numbers outside 0..32767 become -1 and name no quantity. Valid numbers are rounded by
    // Plattform::rundeGerade. For example, numbers "0;5;2" with three names give größte 5 and
    // tables of six entries.
    int größte = anzahl;
    for (qsizetype t = 0; t < nummern.size(); ++t) {
        const double w = Plattform::Val(nummern[t]);
        k[t] = w >= 0.0 && w <= 32767.0 ? static_cast<int>(Plattform::rundeGerade(w)) : -1;
        größte = std::max(größte, k[t]);
    }
    auto& n = inX ? namenX_ : namenY_;
    auto& s = inX ? schlüsselX_ : schlüsselY_;
    auto& z = inX ? zeichenX_ : zeichenY_;
    auto& e = inX ? einheitenX_ : einheitenY_;
    auto& nr = inX ? nummernX_ : nummernY_;
    (inX ? anzahlGrößenX_ : anzahlGrößenY_) = anzahl;
    // Every table indexed by quantity number is cleared and sized to reach the largest number.
    // Numbers that are not listed keep empty texts.
    for (auto* t : {&n, &s, &z, &e})
        t->assign(static_cast<std::size_t>(größte) + 1, QString());
    // This table is indexed by chooser position from 1, matching IndexGröße. Slot 0 stays 0, so a
    // quantity that is not listed binds quantity 0.
    nr.assign(static_cast<std::size_t>(std::max<qsizetype>(anzahl, nummern.size())) + 1, 0);
    // When a list is shorter than the numbers list, the missing entries read as empty text.
    auto teil = [](const QStringList& l, qsizetype t) { return t < l.size() ? l[t] : QString(); };
    for (qsizetype t = 0; t < nummern.size(); ++t) {
        // A number that names no quantity is stored as position 0. When two entries share a
        // number, the later entry's texts overwrite the earlier one.
        nr[static_cast<std::size_t>(t) + 1] = std::max(k[t], 0);
        if (k[t] < 0)
            continue;
        n[k[t]] = teil(namen, t);
        s[k[t]] = teil(schlüssel, t);
        z[k[t]] = teil(zeichen, t);
        e[k[t]] = teil(einheiten, t);
    }
}

// ---- Selection bar -----------------------------------------------------------------------------

void cDiagramm::AuswahlÜbernehmen()
{
    // A series text that is no number, or that is 0, falls back to series 1.
    if (AuswahlZahl(auswahl_.Datenreihe) == 0)
        auswahl_.Datenreihe = QStringLiteral("1");
    const int n = AuswahlZahl(auswahl_.Datenreihe);
    // The binding is written only for an existing series. The colour setter below creates series
    // 1..n first, so on a later call the binding is stored too.
    if (DatenreiheVorhanden(n)) {
        Datenreihenbezug& b = reihen_[n].Bezug;
        // Clamps to the 16-bit range of the binding fields.
        auto kurz = [](int w) { return static_cast<short>(std::clamp(w, -32768, 32767)); };
        b.ObjektX = kurz(AuswahlZahl(auswahl_.ObjektnummerX));
        b.ObjektY = kurz(AuswahlZahl(auswahl_.ObjektnummerY));
        // A chooser position beyond the numbers table leaves the bound quantity as it was.
        const int ix = auswahl_.GrößeX.IndexGröße(), iy = auswahl_.GrößeY.IndexGröße();
        if (ix >= 0 && ix < static_cast<int>(nummernX_.size()))
            b.GrößeX = kurz(nummernX_[ix]);
        if (iy >= 0 && iy < static_cast<int>(nummernY_.size()))
            b.GrößeY = kurz(nummernY_[iy]);
        b.TeilX = auswahl_.GrößeX.WertTeil;
        b.TeilY = auswahl_.GrößeY.WertTeil;
    }
    setFarbePunkte(n, auswahl_.Farbe);
    BeschriftungAktualisieren(n);
}

void cDiagramm::BeschriftungAktualisieren(int n)
{
    // Series 0 and numbers beyond the arrays leave the labels untouched.
    if (n < 1 || n >= static_cast<int>(reihen_.size()))
        return;
    const Datenreihenbezug& b = reihen_[n].Bezug;
    auto in = [](const std::vector<QString>& t, int k) { return k >= 0 && k < static_cast<int>(t.size()); };
    // A quantity number outside the tables (no data source bound yet) leaves the texts.
    if (!in(zeichenX_, b.GrößeX) || !in(zeichenY_, b.GrößeY))
        return;
    bezeichnungX_ = zeichenX_[b.GrößeX];
    bezeichnungY_ = zeichenY_[b.GrößeY];
    einheitX_ = einheitenX_[b.GrößeX];
    einheitY_ = einheitenY_[b.GrößeY];
    // The title is built as "Y-name gegen X-name". With more than one series, it takes a prefix
    // and the colour, for example "Reihe 2: Weg gegen Zeit (Rot)". The number in the prefix comes
    // from the series text, not from n.
    titel_ = namenY_[b.GrößeY] + QStringLiteral(" gegen ") + namenX_[b.GrößeX];
    if (anzahlDatenreihen_ > 1)
        titel_ = QStringLiteral("Reihe ") + QString::number(AuswahlZahl(auswahl_.Datenreihe)) + QStringLiteral(": ")
            + titel_ + QStringLiteral(" (") + auswahl_.Farbe + QLatin1Char(')');
    BeiBedarfWiederherstellen();
}

void cDiagramm::VerbindenUmschalten()
{
    // The series is grown first, so toggling a series not yet there creates it. Any nonzero value
    // becomes 0, and 0 becomes 1.
    const int n = AuswahlZahl(auswahl_.Datenreihe);
    DatenreihenErweitern(n);
    if (!DatenreiheVorhanden(n))
        return;
    reihen_[n].Verbinden = reihen_[n].Verbinden != 0 ? 0 : 1;
    BeiBedarfWiederherstellen();
}

void cDiagramm::NachDatenreihenwahl()
{
    // After growing the series and rereading the tables, the inputs are filled from series n's
    // binding. Names are looked up by quantity number, so a number outside the tables shows an
    // empty name.
    const int n = AuswahlZahl(auswahl_.Datenreihe);
    DatenreihenErweitern(n);
    GrößenDefinieren();
    if (n >= 1 && n < static_cast<int>(reihen_.size())) {
        const Datenreihenbezug& b = reihen_[n].Bezug;
        auswahl_.ObjektnummerX = QString::number(b.ObjektX);
        auswahl_.ObjektnummerY = QString::number(b.ObjektY);
        auswahl_.GrößeX.WertGröße = NamenX(b.GrößeX);
        auswahl_.GrößeY.WertGröße = NamenY(b.GrößeY);
        auswahl_.GrößeX.WertTeil = b.TeilX;
        auswahl_.GrößeY.WertTeil = b.TeilY;
        auswahl_.Farbe = FarbePunkte(n);
    }
    AuswahlGeändert();
    BeschriftungAktualisieren(n);
}

void cDiagramm::NachFarbwahl()
{
    // A colour change only needs a redraw when one is due.
    AuswahlÜbernehmen();
    BeiBedarfWiederherstellen();
}

void cDiagramm::NachGrößenwahl()
{
    // A change of quantity rebuilds the diagram through Erstellen.
    AuswahlÜbernehmen();
    Erstellen();
}

void cDiagramm::NachObjektwahl()
{
    // The lists depend on the object numbers, so they are reread before the selection is applied.
    GrößenDefinieren();
    AuswahlÜbernehmen();
    Erstellen();
}

void cDiagramm::GebundenGrößenFestlegen(const QString& gx, const QString& tx, const QString& gy, const QString& ty)
{
    // Sets the choosers as the user would, grows the chosen series, applies and reports the
    // selection, and then always redraws.
    auswahl_.GrößeX.WertGröße = gx;
    auswahl_.GrößeX.WertTeil = tx;
    auswahl_.GrößeY.WertGröße = gy;
    auswahl_.GrößeY.WertTeil = ty;
    DatenreihenErweitern(AuswahlZahl(auswahl_.Datenreihe));
    AuswahlÜbernehmen();
    AuswahlGeändert();
    Wiederherstellen();
}

// ---- Configuration file ------------------------------------------------------------------------

QStringList cDiagramm::KonfigurationsZeilen() const
{
    // The comment lines and the [Allgemein] section come first. Margins are rounded to three
    // places; scales, tick steps, origins and axis positions to five. Colour texts are written
    // unchanged.
    QStringList z = {QStringLiteral("'Kinemora"), QStringLiteral("'--------------------"),
                     QStringLiteral("'Diagramm-Datenreihen"), QString(), QStringLiteral("[Allgemein]")};
    z << QStringLiteral("RandLinks = ") + zahl(randLinks_, 3) << QStringLiteral("RandRechts = ") + zahl(randRechts_, 3)
      << QStringLiteral("RandOben = ") + zahl(randOben_, 3) << QStringLiteral("RandUnten = ") + zahl(randUnten_, 3)
      << QStringLiteral("FarbeAchsenkreuz = ") + farbeAchsenkreuz_
      << QStringLiteral("FarbeGitternetz = ") + farbeGitternetz_
      << QStringLiteral("FarbeHintergrund = ") + farbeHintergrund_
      << QStringLiteral("MaßstabX = ") + zahl(maßstabX_, 5) << QStringLiteral("MaßstabY = ") + zahl(maßstabY_, 5)
      << QStringLiteral("SkalenteilX = ") + zahl(skalenteilX_, 5)
      << QStringLiteral("SkalenteilY = ") + zahl(skalenteilY_, 5)
      << QStringLiteral("UrsprungX = ") + zahl(ursprungX_, 5) << QStringLiteral("UrsprungY = ") + zahl(ursprungY_, 5)
      << QStringLiteral("AchsenPositionX = ") + zahl(achsenPositionX_, 5)
      << QStringLiteral("AchsenPositionY = ") + zahl(achsenPositionY_, 5) << QString()
      << QStringLiteral("[Spezifisch]");
    // Each series line holds, separated by " ; ": Verbinden, point size, point colour, x object, y
    // object, x name, y name, x component and y component. KonfigurationÖffnen reads the same
    // fields by these positions 0..8.
    for (int n = 1; n <= anzahlDatenreihen_ && n < static_cast<int>(reihen_.size()); ++n) {
        const Datenreihenfelder& r = reihen_[n];
        const Datenreihenbezug& b = r.Bezug;
        // A quantity number the tables do not hold (no data source bound) writes an empty name,
        // so that the series line is never left out.
        const QStringList felder = {QString::number(r.Verbinden), zahl(r.PunktDicke, 3), r.FarbePunkte,
                                    QString::number(b.ObjektX), QString::number(b.ObjektY), NamenX(b.GrößeX),
                                    NamenY(b.GrößeY), b.TeilX, b.TeilY};
        z << QStringLiteral("Datenreihe = ") + felder.join(QStringLiteral(" ; "));
    }
    return z;
}

void cDiagramm::KonfigurationSpeichern()
{
    // The new file is written completely before it replaces the old one: a failure leaves the
    // old file as it was.
    QString fehler;
    // The file name is resolved within the folder pfad_. When a name is given but cannot be
    // resolved there, the reason is shown and nothing is written.
    const QString pfad = Plattform::dateiImOrdner(pfad_, konfigDatei_, &fehler);
    if (pfad.isEmpty() && !konfigDatei_.isEmpty()) {
        FehlerAnzeigen(fehler);
        return;
    }
    // An empty reason from schreiben means the file was written.
    if (const QString grund = Plattform::Textdatei::schreiben(pfad, KonfigurationsZeilen()); !grund.isEmpty())
        FehlerAnzeigen(QStringLiteral("Diagramm-Konfiguration '") + konfigDatei_
                       + QStringLiteral("' konnte nicht geschrieben werden. ") + mBerechnung::Speicherhinweis(grund, true));
}

void cDiagramm::KonfigurationÖffnen()
{
    // The tables are refreshed first, so that each series line's quantity names map to numbers
    // from the current source. Setting the count to 0 makes the file's series lines number from 1.
    GrößenDefinieren();
    anzahlDatenreihen_ = 0;
    // The name comes from the host's bag: a file outside the folder is not read.
    QString fehler;
    const QString pfad = Plattform::dateiImOrdner(pfad_, konfigDatei_, &fehler);
    if (pfad.isEmpty() && !konfigDatei_.isEmpty()) {
        FehlerAnzeigen(fehler);
        return;
    }
    QStringList zeilen;
    // A missing file, or a nonempty reason from reading, stops here with one message.
    if (!mBerechnung::DateiVorhanden(pfad) || !Plattform::Textdatei::lesen(pfad, zeilen).isEmpty()) {
        FehlerAnzeigen(QStringLiteral("Diagramm-Konfiguration '") + konfigDatei_
                       + QStringLiteral("' konnte nicht geöffnet werden."));
        return;
    }
    // A line with a value that cannot be taken is left out and named once the file is read;
    // the lines after it, and the series they make, take effect all the same.
    QString ersteUngültige;
    bool ungültigeGefunden = false;
    auto ungültig = [&](const QString& zeile) {
        if (!ungültigeGefunden)
            ersteUngültige = zeile;
        ungültigeGefunden = true;
    };
    // Every series line would redraw the diagram and rewrite the point file header; both are
    // done once, after the last line, so that reading stays linear in the number of lines.
    konfigurationLesen_ = true;
    kopfAusstehend_ = false;
    wiederherstellenAusstehend_ = false;
    // Maps each numeric key to the member it sets. Reading stores into that member directly.
    struct Zahlfeld {
        const char16_t* name;
        double cDiagramm::*feld;
        bool positiv; // scales and tick steps: only positive finite numbers
    };
    static const Zahlfeld zahlen[] = {
        {u"RandLinks", &cDiagramm::randLinks_, false},       {u"RandRechts", &cDiagramm::randRechts_, false},
        {u"RandOben", &cDiagramm::randOben_, false},         {u"RandUnten", &cDiagramm::randUnten_, false},
        {u"MaßstabX", &cDiagramm::maßstabX_, true},          {u"MaßstabY", &cDiagramm::maßstabY_, true},
        {u"SkalenteilX", &cDiagramm::skalenteilX_, true},    {u"SkalenteilY", &cDiagramm::skalenteilY_, true},
        {u"UrsprungX", &cDiagramm::ursprungX_, false},       {u"UrsprungY", &cDiagramm::ursprungY_, false},
        {u"AchsenPositionX", &cDiagramm::achsenPositionX_, false},
        {u"AchsenPositionY", &cDiagramm::achsenPositionY_, false},
    };
    for (const QString& zeile : std::as_const(zeilen)) {
        // Blank lines, section headers, lines starting with an apostrophe, and lines without "="
        // are skipped. A key matching nothing is ignored silently.
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('[')) || zeile.startsWith(QLatin1Char('\'')))
            continue;
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich < 0)
            continue;
        // The value is cut at ";" and each part is trimmed. Padding to 20 parts lets missing
        // fields read as empty text; for example, "Datenreihe = 1 ; 2 ; Rot" gives "1", "2", "Rot"
        // and then empty parts.
        const QString schlüssel = Plattform::ohneRandBlanks(zeile.left(gleich));
        QStringList p = (Plattform::ohneRandBlanks(zeile.mid(gleich + 1)) + QLatin1Char(' ')).split(QLatin1Char(';'));
        for (QString& t : p)
            t = Plattform::ohneRandBlanks(t);
        while (p.size() < 20)
            p << QString();
        // A value that is not finite counts as no number.
        auto wert = [](const QString& t, bool* ok) {
            const double w = Plattform::CDbl(t, ok);
            if (*ok && !std::isfinite(w))
                *ok = false;
            return w;
        };
        bool erkannt = false;
        // An invalid value only records the line. The member keeps its previous value and reading
        // goes on with the next line.
        for (const Zahlfeld& f : zahlen) {
            if (schlüssel != QString::fromUtf16(f.name))
                continue;
            erkannt = true;
            bool ok = false;
            const double w = wert(p[0], &ok);
            // A value that is no number ends the reading; a scale or tick step of 0 or below is
            // refused as well, since the frame could never finish its ticks with it.
            if (!ok || (f.positiv && !(w > 0.0)))
                ungültig(zeile);
            else
                this->*f.feld = w;
        }
        if (erkannt)
            continue;
        // Colours take the first part unchecked. A ";" can never reach them, because it cut the
        // value.
        if (schlüssel == QLatin1String("FarbeAchsenkreuz")) {
            farbeAchsenkreuz_ = p[0];
        } else if (schlüssel == QLatin1String("FarbeGitternetz")) {
            farbeGitternetz_ = p[0];
        } else if (schlüssel == QLatin1String("FarbeHintergrund")) {
            farbeHintergrund_ = p[0];
        } else if (schlüssel == QLatin1String("Datenreihe")) {
            // Verbinden, point size and both object numbers must be finite numbers. Verbinden and
            // the object numbers must also round into 16 bits: 32767.4 is taken, 32767.5 is
            // refused. The point size is only required to be finite.
            bool ok[4] = {};
            const double verbinden = wert(p[0], &ok[0]);
            const double dicke = wert(p[1], &ok[1]);
            const double ox = wert(p[3], &ok[2]);
            const double oy = wert(p[4], &ok[3]);
            auto kurz = [](double w) { return w >= -32768.5 && w < 32767.5; };
            if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !kurz(verbinden) || !kurz(ox) || !kurz(oy)) {
                ungültig(zeile);
                continue;
            }
            // Each valid series line adds the next series after those already read.
            const int n = anzahlDatenreihen_ + 1;
            DatenreihenErweitern(n);
            setVerbinden(n, static_cast<short>(Plattform::CInt(verbinden)));
            // The series may not exist when growing was refused, for instance above 32767.
            if (DatenreiheVorhanden(n))
                reihen_[n].PunktDicke = dicke;
            // The remaining fields go through the selection state and AuswahlÜbernehmen, so names
            // are mapped by the current tables and the colour goes through setFarbePunkte.
            // Afterwards the selection shows the last series read.
            auswahl_.Datenreihe = QString::number(n);
            auswahl_.Farbe = p[2];
            auswahl_.ObjektnummerX = QString::number(Plattform::CInt(ox));
            auswahl_.ObjektnummerY = QString::number(Plattform::CInt(oy));
            auswahl_.GrößeX.WertGröße = p[5];
            auswahl_.GrößeY.WertGröße = p[6];
            auswahl_.GrößeX.WertTeil = p[7];
            auswahl_.GrößeY.WertTeil = p[8];
            AuswahlÜbernehmen();
        }
    }
    // The flag is cleared before the deferred work runs. The header is written before the redraw.
    konfigurationLesen_ = false;
    if (kopfAusstehend_)
        PunktDateiKopfSchreiben();
    if (wiederherstellenAusstehend_)
        Wiederherstellen();
    AuswahlGeändert();
    // Only the first invalid line is named, in one message after everything else has taken effect.
    if (ungültigeGefunden)
        FehlerAnzeigen(QStringLiteral("Diagramm-Konfiguration '") + konfigDatei_
                       + QStringLiteral("': ungültiger Wert in der Zeile \"") + ersteUngültige + QStringLiteral("\"."));
}

// ---- Saving and opening ------------------------------------------------------------------------

bool cDiagramm::Speichern(const QString& dateiName)
{
    // In mode 0 the point file is saved; otherwise it is the recording's temporary file. A missing
    // source gives the message before any copy is tried.
    const QString quelle = modus_ == 0 ? punktDatei_ : tempDateiAufzeichnung_;
    const QString meldung = QStringLiteral("Fehler beim Speichern der Diagramm-Konfiguration.");
    if (!mBerechnung::DateiVorhanden(quelle)) {
        FehlerAnzeigen(meldung);
        return false;
    }
    const QString grund = kopieren(quelle, Plattform::pfadNormal(dateiName));
    if (grund.isEmpty())
        return true;
    // The copy's source is there: what failed is the writing of the chosen file.
    FehlerAnzeigen(meldung + u' ' + mBerechnung::Speicherhinweis(grund, false));
    return false;
}

bool cDiagramm::Öffnen(const QString& dateiName)
{
    // The chosen file replaces the point file, or the recording's file in modes other than 0.
    // Because kopieren replaces the target only once complete, a failed copy keeps the old data
    // and skips the redraw.
    const QString ziel = modus_ == 0 ? punktDatei_ : tempDateiAufzeichnung_;
    if (!kopieren(Plattform::pfadNormal(dateiName), ziel).isEmpty()) {
        FehlerAnzeigen(QStringLiteral("Fehler beim Öffnen der Datei."));
        return false;
    }
    Wiederherstellen();
    return true;
}

void cDiagramm::FarbschemaAktualisieren()
{
    setFarbeRahmen(QStringLiteral("cc-rahmen1"));
    // Redrawing resolves the colour texts again, so the new scheme shows.
    Wiederherstellen();
}

} // namespace Quindel
