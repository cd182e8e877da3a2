// Table quantities: points loaded from the table store and linear interpolation between them.
#include "engine/cGroesse.h"

#include "engine/Tabellenzeile.h"
#include "platform/Zahlen.h"
#include "stores/mTabellenRaum.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Applikation {

namespace {
constexpr std::size_t maxPunkte = std::numeric_limits<short>::max();
}

void cGröße::setTabellenKapitel(const QString& name)
{
    if (name.isEmpty() && !beiwerk_)
        return; // nothing to load, and an empty name is what an absent record reads
    beiwerkSchreiben().TabellenKapitel = name;
    TabelleNeuEinlesen();
}

void cGröße::TabelleNeuEinlesen()
{
    if (TabellenKapitel().isEmpty())
        return;
    Beiwerk& b = beiwerkSchreiben();
    b.TabEingang.clear();
    b.TabAusgang.clear();
    const auto& zeilen = mTabellenRaum::TabellenZeilen;
    const std::size_t anzahl = static_cast<std::size_t>(mTabellenRaum::TabellenZeilenAnzahl());
    for (std::size_t i = 0; i < anzahl && i < zeilen.size(); ++i) {
        if (zeilen[i].Name != b.TabellenKapitel)
            continue;
        if (b.TabEingang.size() >= maxPunkte) {
            Fehlermeldung(QStringLiteral("Tabellekapitel"), b.TabellenKapitel,
                          QStringLiteral("konnte nicht gelesen werden."));
            return;
        }
        tabellenZeileLesen(zeilen[i].Wert);
    }
}

void cGröße::tabellenZeileLesen(const QString& zeile)
{
    // Numbers in the locale's format, the whole side.
    const auto zahl = [](const QString& text, QString& grund) {
        bool ok = false;
        const double wert = Plattform::CDbl(text, &ok);
        if (!ok)
            grund = QStringLiteral("Typen unverträglich");
        else if (!std::isfinite(wert))
            grund = Überlauf();
        return wert;
    };
    QString fehler;
    if (const std::optional<Tabellenzeile> z = TabellenzeileLesen(zeile, zahl, fehler))
        setTabellenWert(z->Eingang, z->Wert);
    else if (!fehler.isEmpty())
        Fehlermeldung(QStringLiteral("Zeile"), zeile, fehler);
}

bool cGröße::setTabellenWert(double eingang, double wert)
{
    Beiwerk& b = beiwerkSchreiben();
    if (b.TabEingang.size() >= maxPunkte)
        return false;
    const auto stelle = std::upper_bound(b.TabEingang.begin(), b.TabEingang.end(), eingang);
    const auto index = stelle - b.TabEingang.begin();
    b.TabEingang.insert(stelle, eingang);
    b.TabAusgang.insert(b.TabAusgang.begin() + index, wert);
    return true;
}

double cGröße::TabellenWert(double eingang) const
{
    const std::vector<double>& ein = beiwerk().TabEingang;
    const std::vector<double>& aus = beiwerk().TabAusgang;
    const std::size_t n = ein.size();
    if (n == 0)
        return 0.0;
    if (n == 1)
        return eingang == ein[0] ? aus[0] : 0.0;
    double ergebnis = 0.0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double e0 = ein[i];
        const double e1 = ein[i + 1];
        if (e0 <= eingang && eingang <= e1) {
            const double steigung = e1 == e0 ? 0.0 : (aus[i + 1] - aus[i]) / (e1 - e0);
            ergebnis = aus[i] + (eingang - e0) * steigung;
        }
    }
    return ergebnis;
}

double cGröße::MinX() const
{
    double m = 1e21;
    for (double e : beiwerk().TabEingang)
        m = std::min(m, e);
    return m;
}

double cGröße::MinY() const
{
    double m = 1e21;
    for (double w : beiwerk().TabAusgang)
        m = std::min(m, w);
    return m;
}

double cGröße::MaxX() const
{
    double m = -1e21;
    for (double e : beiwerk().TabEingang)
        m = std::max(m, e);
    return m;
}

double cGröße::MaxY() const
{
    double m = -1e21;
    for (double w : beiwerk().TabAusgang)
        m = std::max(m, w);
    return m;
}

} // namespace Applikation
