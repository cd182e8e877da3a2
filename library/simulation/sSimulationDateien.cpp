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

const QString FehlerSzenario = QStringLiteral("Fehler beim Einlesen des Szenarios.");

double nummer(const QStringList& f, int i)
{
    return Plattform::Val(f[i - 1]);
}

} // namespace

void sSimulation::LadeSzenario()
{
    SzenarioLöschen();
    if (FehlerSichtbar_)
        FehlerVerbergen();
    const QString pfad = Plattform::pfadNormal(e_.Pfad + u'/' + e_.SzenarioDatei);
    QStringList zeilen;
    if (!mBerechnung::DateiVorhanden(pfad) || !Plattform::Textdatei::lesen(pfad, zeilen).isEmpty()) {
        FehlerAnzeigen(QStringLiteral("Szenario-Datei '") + e_.SzenarioDatei +
                       QString::fromUtf16(u"' konnte nicht geöffnet werden."));
        FehlerSichtbar_ = true;
        return;
    }
    for (const QString& z : zeilen)
        SzenarioZeileLesen(z);
}

void sSimulation::SzenarioZeileLesen(const QString& Zeile)
{
    QString schlüssel;
    QStringList f;
    if (!SzenarioWörter::zerlegen(Zeile, schlüssel, f))
        return;
    const auto braucht = [&](int n) {
        if (f.size() >= n)
            return true;
        FehlerAnzeigen(FehlerSzenario);
        return false;
    };
    if (schlüssel == u"Hintergrund" || schlüssel == u"Hintergrundfarbe") {
        const QColor c = mModell::Farbe(f[0]);
        fläche1_.setBackColor(c);
        fläche2_.setBackColor(c);
    } else if (schlüssel == u"Straße" || schlüssel == u"Straßensegment") {
        if (!braucht(8))
            return;
        const double k = nummer(f, 6);
        ErzeugeStraße(nummer(f, 1) * k, nummer(f, 2) * k, nummer(f, 3) * k, SzenarioWörter::StraßenTyp(f[3]), f[4], k,
                      nummer(f, 7), nummer(f, 8));
    } else if (schlüssel == u"Ampel") {
        if (!braucht(7))
            return;
        ErzeugeAmpel(nummer(f, 1), nummer(f, 2), nummer(f, 3), SzenarioWörter::AmpelAnsicht(f[3]),
                     SzenarioWörter::AmpelPhase(f[4]), nummer(f, 6), nummer(f, 7));
    } else if (schlüssel == u"Haus") {
        if (!braucht(8))
            return;
        bool zahlOk = false;
        const double z = f[7].toDouble(&zahlOk);
        const std::optional<bool> wort = Plattform::Wahrheitswort(f[7]);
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
        ErzeugeGegenstand(2, nummer(f, 1), nummer(f, 2), nummer(f, 3), nummer(f, 4), nummer(f, 5),
                          QStringLiteral("HellGrau"), QStringLiteral("DunkelRot"), QVariant(nummer(f, 6) != 0.0));
    }
}

} // namespace Quindel
