// Error records of the engine and the texts built from them.
#include "engine/cBerechnung.h"

namespace Applikation {

void cBerechnung::FehlerMelden(const QString& Art, const QString& Name, const QString& Meldung,
                               short Elementtyp, short Elementnummer)
{
    ++Meldungen_;
    if (static_cast<std::size_t>(Fehlermenge_.size()) != Fehlerliste_.size())
        Fehlermenge_ = QSet<Fehlereintrag>(Fehlerliste_.begin(), Fehlerliste_.end());
    Fehlereintrag eintrag{Name, Art, Meldung};
    const bool vorhanden = Fehlermenge_.contains(eintrag);
    // The list is counted in 16 bits; beyond that a report is still raised, not recorded.
    if (!vorhanden && Fehlerliste_.size() < static_cast<std::size_t>(MaxAnzahl)) {
        Fehlermenge_.insert(eintrag);
        Fehlerliste_.push_back(std::move(eintrag));
        if (Elementtyp == 1) {
            if (cGröße* g = größeNr(Elementnummer))
                g->FehlerGefunden();
        } else if (Elementtyp == 2) {
            if (cÄnderung* a = änderungNr(Elementnummer))
                a->FehlerGefunden();
        }
    }
    FehlerEreignis(Art + QLatin1Char(' ') + Name + QLatin1Char(' ') + Meldung + QLatin1Char('.'),
                   AnzahlFehler());
}

namespace {

// Separator after message i of n: ", " between, " und " before the last, ". " at the end.
QString trenner(std::size_t i, std::size_t n, const QString& und)
{
    if (i + 1 == n)
        return QStringLiteral(". ");
    if (i + 2 == n)
        return und;
    return QStringLiteral(", ");
}

} // namespace

QString cBerechnung::FehlerGesamt() const
{
    const std::size_t n = Fehlerliste_.size();
    if (n < 1)
        return QString();
    QString text = n == 1 ? QStringLiteral("Im Modell wurde ") : QStringLiteral("Im Modell wurden ");
    text += QString::number(n) + QStringLiteral(" Fehler entdeckt: ");
    std::vector<bool> erledigt(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        if (erledigt[i])
            continue;
        const Fehlereintrag& kopf = Fehlerliste_[i];
        std::vector<const QString*> meldungen;
        for (std::size_t k = i; k < n; ++k) {
            if (!erledigt[k] && Fehlerliste_[k].Name == kopf.Name && Fehlerliste_[k].Art == kopf.Art) {
                erledigt[k] = true;
                meldungen.push_back(&Fehlerliste_[k].Meldung);
            }
        }
        text += kopf.Art + QLatin1Char('>') + kopf.Name + QLatin1Char('<');
        for (std::size_t m = 0; m < meldungen.size(); ++m)
            text += *meldungen[m] + trenner(m, meldungen.size(), QStringLiteral(" und "));
    }
    return text;
}

std::optional<QString> cBerechnung::FehlerEinzeln(short wElementNummer, short wElementTyp) const
{
    QString präfix;
    QString name;
    if (wElementTyp == 1) {
        präfix = QStringLiteral("Diese Größe ");
        if (const cGröße* g = größeNr(wElementNummer))
            name = g->Name;
    } else if (wElementTyp == 2) {
        präfix = QStringLiteral("Diese Änderungsrate ");
        if (const cÄnderung* a = änderungNr(wElementNummer))
            name = a->Name;
    } else {
        return std::nullopt;
    }
    std::vector<const QString*> meldungen;
    for (const Fehlereintrag& f : Fehlerliste_)
        if (f.Name == name)
            meldungen.push_back(&f.Meldung);
    if (meldungen.empty())
        return QString();
    QString roh = präfix;
    for (std::size_t m = 0; m < meldungen.size(); ++m)
        roh += *meldungen[m] + trenner(m, meldungen.size(), QStringLiteral("\nund "));
    // Every comma is followed by a line feed, which takes the place of a blank after it; any
    // other character after a comma is kept. A comma between two digits is a decimal comma and
    // stays inside its number.
    const auto ziffer = [&roh](qsizetype i) { return i >= 0 && i < roh.size() && roh[i].isDigit(); };
    QString text;
    text.reserve(roh.size());
    for (qsizetype i = 0; i < roh.size(); ++i) {
        text += roh[i];
        if (roh[i] == QLatin1Char(',') && i + 1 < roh.size() && !(ziffer(i - 1) && ziffer(i + 1))) {
            text += QLatin1Char('\n');
            if (roh[i + 1] == QLatin1Char(' '))
                ++i;
        }
    }
    return text;
}

} // namespace Applikation
