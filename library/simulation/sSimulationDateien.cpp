// The traffic view's scenario file: roads on a grid of edge lengths, traffic lights, houses and
// trees, and the background colour, one element per line.
#include "library/simulation/sSimulation.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/mModell.h"
#include "library/simulation/SzenarioWoerter.h"
#include "platform/Textdatei.h"
#include "platform/Texte.h"
#include "platform/Zahlen.h"

namespace Quindel {

namespace {

// Shared message for a scenario line with too few fields or an unreadable house flag; unlike a
// file that cannot be opened, these reports leave FehlerSichtbar_ unchanged.
const QString FehlerSzenario = QStringLiteral("Fehler beim Einlesen des Szenarios.");

// Counts fields from 1, not 0, so nummer(f, 6) reads f[5]; i must lie between 1 and f.size(),
// which braucht checks before any call below.
double nummer(const QStringList& f, int i)
{
    return Plattform::Val(f[i - 1]);
}

} // namespace

void sSimulation::LadeSzenario()
{
    // The old scenario is cleared before the file is opened, so a file that cannot be read leaves
    // an empty scenario rather than the previous one.
    SzenarioLöschen();
    if (FehlerSichtbar_)
        FehlerVerbergen();
    // Every file of the view is found the same way: the folder e_.Pfad and the file name joined
    // with '/', then normalised.
    const QString pfad = Plattform::pfadNormal(e_.Pfad + u'/' + e_.SzenarioDatei);
    QStringList zeilen;
    // Textdatei::lesen returns an error text that is empty on success; a missing file and a
    // non-empty text are both treated as failure.
    if (!mBerechnung::DateiVorhanden(pfad) || !Plattform::Textdatei::lesen(pfad, zeilen).isEmpty()) {
        FehlerAnzeigen(QStringLiteral("Szenario-Datei '") + e_.SzenarioDatei +
                       QString::fromUtf16(u"' konnte nicht geöffnet werden."));
        // Remembered so that the next load or write hides this message before it does its own
        // work.
        FehlerSichtbar_ = true;
        return;
    }
    // Each line is read on its own, so a short or unknown line does not stop the lines after it.
    for (const QString& z : zeilen)
        SzenarioZeileLesen(z);
}

void sSimulation::SzenarioZeileLesen(const QString& Zeile)
{
    QString schlüssel;
    QStringList f;
    // A line that zerlegen rejects is skipped without a message.
    if (!SzenarioWörter::zerlegen(Zeile, schlüssel, f))
        return;
    // One check per line: with fewer than n fields the message is shown once and the caller drops
    // the whole line.
    const auto braucht = [&](int n) {
        if (f.size() >= n)
            return true;
        FehlerAnzeigen(FehlerSzenario);
        return false;
    };
    // Keys are compared exactly, and a key not listed here is ignored without a message; the
    // colour goes to both surfaces so that they match.
    if (schlüssel == u"Hintergrund" || schlüssel == u"Hintergrundfarbe") {
        const QColor c = mModell::Farbe(f[0]);
        fläche1_.setBackColor(c);
        fläche2_.setBackColor(c);
    } else if (schlüssel == u"Straße" || schlüssel == u"Straßensegment") {
        if (!braucht(8))
            return;
        // Field 6 is the grid edge length k, and the first three numbers are multiplied by it:
        // fields 2, 3 and 0 with k = 10 give 20, 30 and 0. k itself is passed on too, while fields
        // 7 and 8 are not scaled.
        const double k = nummer(f, 6);
        ErzeugeStraße(nummer(f, 1) * k, nummer(f, 2) * k, nummer(f, 3) * k, SzenarioWörter::StraßenTyp(f[3]), f[4], k,
                      nummer(f, 7), nummer(f, 8));
    } else if (schlüssel == u"Ampel") {
        if (!braucht(7))
            return;
        // Unlike a road, no number here is scaled; fields 4 and 5 are words that SzenarioWörter
        // turns into a view and a phase.
        ErzeugeAmpel(nummer(f, 1), nummer(f, 2), nummer(f, 3), SzenarioWörter::AmpelAnsicht(f[3]),
                     SzenarioWörter::AmpelPhase(f[4]), nummer(f, 6), nummer(f, 7));
    } else if (schlüssel == u"Haus") {
        if (!braucht(8))
            return;
        bool zahlOk = false;
        const double z = f[7].toDouble(&zahlOk);
        const std::optional<bool> wort = Plattform::Wahrheitswort(f[7]);
        // When field 8 is neither, the house is still created, without its last argument, before
        // the message is shown.
        if (!zahlOk && !wort) {
            // Created first, with its default, then reported.
            ErzeugeGegenstand(1, nummer(f, 1), nummer(f, 2), nummer(f, 3), nummer(f, 4), nummer(f, 5), f[5], f[6]);
            FehlerAnzeigen(FehlerSzenario);
            return;
        }
        ErzeugeGegenstand(1, nummer(f, 1), nummer(f, 2), nummer(f, 3), nummer(f, 4), nummer(f, 5), f[5], f[6],
                          zahlOk ? QVariant(z != 0.0) : QVariant(*wort));
    } else if (schlüssel == u"Baum") {
        if (!braucht(6))
            return;
        // The two colours are fixed here, and field 6 is read by nummer, so a word in it does not
        // go through Wahrheitswort as a house's flag does.
        ErzeugeGegenstand(2, nummer(f, 1), nummer(f, 2), nummer(f, 3), nummer(f, 4), nummer(f, 5),
                          QStringLiteral("HellGrau"), QStringLiteral("DunkelRot"), QVariant(nummer(f, 6) != 0.0));
    }
}

// ---- Vector file -------------------------------------------------------------------------------

void sSimulation::VektorDateiSchreiben()
{
    if (FehlerSichtbar_)
        FehlerVerbergen();
    // Fields of each record are joined with this separator.
    const QString trenner = QStringLiteral(" ; ");
    const auto wahrText = [](bool w) { return w ? QStringLiteral("Wahr") : QStringLiteral("Falsch"); };
    // Four header lines, three of them starting with an apostrophe and one empty, come before the
    // records.
    QStringList zeilen{QStringLiteral("'Kinemora"), QStringLiteral("'") + QString(20, u'-'),
                       QStringLiteral("'Vektordatei"), QString()};
    // Seven fields per vector, in the order VektorZeileLesen reads them: f[0] the object number,
    // f[4] and f[5] the two numbers written by CStr.
    for (const auto& v : Vektoren_)
        zeilen.append(QStringLiteral("Vektor ") +
                      QStringList{QString::number(v->Objekt), v->Größe, v->Farbe, v->WertAnpassung,
                                  Plattform::CStr(v->Breite), Plattform::CStr(v->LängenMaßstab), v->Beschriftung}
                          .join(trenner));
    // Fourteen fields per combination; the flag written as a word lands at f[6], which the reader
    // tries as a number first and then as a word.
    for (const auto& k : Linearkombis_)
        zeilen.append(QStringLiteral("Linearkombi ") +
                      QStringList{QString::number(k->Objekt()), k->Größe(1), k->Größe(2), k->Farbe(1), k->Farbe(2),
                                  k->Farbe(3), wahrText(k->Strichel), Plattform::CStr(k->Breite()),
                                  Plattform::CStr(k->KreisDicke), k->KreisFarbe, Plattform::CStr(k->KreisRadius),
                                  k->Beschriftung(1), k->Beschriftung(2), k->Beschriftung(3)}
                          .join(trenner));
    // The new file takes the old one's place only once it is complete.
    const QString pfad = Plattform::pfadNormal(e_.Pfad + u'/' + e_.VektorDatei);
    // schreiben returns a reason that is empty on success; the reason is shown through
    // Speicherhinweis.
    if (const QString grund = Plattform::Textdatei::schreiben(pfad, zeilen); !grund.isEmpty()) {
        FehlerAnzeigen(QStringLiteral("Vektor-Datei '") + e_.VektorDatei +
                       QStringLiteral("' konnte nicht geschrieben werden. ") + mBerechnung::Speicherhinweis(grund, true));
        FehlerSichtbar_ = true;
    }
}

void sSimulation::VektorDateiEinlesen()
{
    // Cleared before the file is opened, so a failed open leaves no vectors from before.
    VektorenLöschen();
    if (FehlerSichtbar_)
        FehlerVerbergen();
    const QString pfad = Plattform::pfadNormal(e_.Pfad + u'/' + e_.VektorDatei);
    QStringList zeilen;
    if (!mBerechnung::DateiVorhanden(pfad) || !Plattform::Textdatei::lesen(pfad, zeilen).isEmpty()) {
        FehlerAnzeigen(QStringLiteral("Vektor-Datei '") + e_.VektorDatei +
                       QString::fromUtf16(u"' konnte nicht geöffnet werden."));
        FehlerSichtbar_ = true;
        return;
    }
    // Passed by non-const reference because VektorZeileLesen changes the line.
    for (QString& z : zeilen)
        VektorZeileLesen(z);
}

void sSimulation::VektorZeileLesen(QString& Zeile)
{
    QString schlüssel;
    QStringList f;
    if (!SzenarioWörter::zerlegen(Zeile, schlüssel, f))
        return;
    Zeile.replace(QLatin1Char(','), QLatin1Char('.'));
    // f is trimmed or padded to exactly 20 fields, so the fixed indexes up to f[13] below always
    // exist and missing fields read as empty text.
    while (f.size() > 20)
        f.removeLast();
    while (f.size() < 20)
        f.append(QString());
    const QString fehler = QStringLiteral("Fehler beim Einlesen der Vektor-Datei.");
    bool überlauf = false;
    const double objekt = Plattform::rundeGerade(Plattform::Val(f[0], &überlauf));
    // Keys other than these six return before the range check, so an unknown line with a bad
    // number is not reported.
    const bool vektor = schlüssel == u"Vektor" || schlüssel == u"Pfeil";
    const bool kombi = schlüssel == u"Linearkombi" || schlüssel == u"Kombination" ||
                       schlüssel == u"Linearkombination" || schlüssel == u"Vektoraddition";
    if (!vektor && !kombi)
        return;
    // A number too large even for a double is beyond the range as well, not object 0.
    if (überlauf || !Plattform::passtInInt16(objekt)) {
        FehlerAnzeigen(fehler);
        return;
    }
    // The check above keeps the cast within range: 40000 is reported instead of wrapping round to
    // a negative number.
    const short nummer = static_cast<short>(objekt);
    if (vektor) {
        ErzeugeVektor(nummer, f[1], f[2], f[3], Plattform::Val(f[4]), Plattform::Val(f[5]), f[6]);
        return;
    }
    bool strichel = false;
    bool zahlOk = false;
    // Same rule as a house's flag: a number first, with non-zero meaning true, then a word;
    // neither reports the line and creates no combination.
    const double z = f[6].toDouble(&zahlOk);
    if (zahlOk)
        strichel = z != 0.0;
    else if (const std::optional<bool> w = Plattform::Wahrheitswort(f[6]))
        strichel = *w;
    else {
        FehlerAnzeigen(fehler);
        return;
    }
    // The last seven fields go together in braces, in the order the writer uses: two numbers,
    // text, number and three texts.
    ErzeugeLinearkombi(nummer, f[1], f[2], f[3], f[4], f[5], strichel,
                       {Plattform::Val(f[7]), Plattform::Val(f[8]), f[9], Plattform::Val(f[10]), f[11], f[12], f[13]});
}

} // namespace Quindel
