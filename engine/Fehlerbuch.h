#pragma once
// The error records of a model, the one recorder of both editions' engines: each record holds
// the name of what the error is about, a kind word and the message, in the order of their first
// report; reporting the same three texts again counts a repeat of that record instead. The
// engines mark the element of a new record and raise their event with the sentence the
// recorder gives; the texts built from the records are those of Fehlertexte.
#include "engine/Fehlertexte.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace Applikation {

class Fehlerbuch {
public:
    // Records and the repeats of each are counted in 16 bits.
    static constexpr int MaxAnzahl = 32767;

    struct Eintrag {
        QString Name;
        QString Art;
        QString Meldung;
        short Wiederholungen = 0;
    };

    // What a report announces once a count is at its end, the one point where the editions
    // differ. JedeMeldung: every report announces its sentence, also a repeat beyond the
    // count and a new error that the full list no longer keeps. EinmalVoll: a repeat beyond
    // the count announces nothing, and the full list says so once instead of a new error.
    enum class AmEnde { JedeMeldung, EinmalVoll };

    // One report: whether it made a new record (whose element is then marked), and the
    // sentence to announce, if any.
    struct Ergebnis {
        bool Neu = false;
        std::optional<QString> Satz;
    };

    explicit Fehlerbuch(AmEnde amEnde) : AmEnde_(amEnde) {}

    Ergebnis Eintragen(const QString& Art, const QString& Name, const QString& Meldung);
    // Up to `anzahl` further repeats of the record of the three texts, as far as its count
    // allows; the number counted (0 when there is no such record).
    long long Wiederholen(const QString& Art, const QString& Name, const QString& Meldung, long long anzahl);
    void Leeren();
    // Drops the records of the kind word `art`; the others keep their order.
    void ArtEntfernen(const QString& art);

    short Anzahl() const { return static_cast<short>(Liste_.size()); }
    const std::vector<Eintrag>& Liste() const { return Liste_; }
    // Record n (from 1), or nullptr outside the list.
    const Eintrag* Nr(int n) const
    {
        return n >= 1 && n <= static_cast<int>(Liste_.size()) ? &Liste_[static_cast<std::size_t>(n - 1)] : nullptr;
    }

    // The sentence of a report: kind word, blank, name, blank, message, full stop.
    static QString Satz(const QString& Art, const QString& Name, const QString& Meldung);

    // The summary of all records; "" without records.
    QString Gesamt() const { return Fehlertexte::Gesamt(Liste_, &Eintrag::Meldung); }

    // The texts recorded for quantity (art 1) or rate (art 2) number `nummer`, whose name the
    // engine's `größe(nummer)` or `änderung(nummer)` gives (nullptr outside its list: no name);
    // nothing for any other art.
    template <typename GrößeNr, typename ÄnderungNr>
    std::optional<QString> Einzeln(short nummer, short art, Fehlertexte::Kommaumbruch regel, GrößeNr größe,
                                   ÄnderungNr änderung) const
    {
        QString name;
        if (art == 1) {
            if (const auto* g = größe(nummer))
                name = g->Name;
        } else if (art == 2) {
            if (const auto* a = änderung(nummer))
                name = a->Name;
        }
        return Fehlertexte::Einzeln(Liste_, &Eintrag::Meldung, art, name, regel);
    }

    // Marks quantity (typ 1) or rate (typ 2) number `nummer` as faulty; nothing for another typ
    // or a number outside the lists.
    template <typename GrößeNr, typename ÄnderungNr>
    static void Markieren(short typ, short nummer, GrößeNr größe, ÄnderungNr änderung)
    {
        if (typ == 1) {
            if (auto* g = größe(nummer))
                g->FehlerGefunden();
        } else if (typ == 2) {
            if (auto* a = änderung(nummer))
                a->FehlerGefunden();
        }
    }

private:
    struct Schlüssel {
        QString Art;
        QString Name;
        QString Meldung;
        bool operator==(const Schlüssel& b) const
        {
            return Meldung == b.Meldung && Art == b.Art && Name == b.Name;
        }
        friend std::size_t qHash(const Schlüssel& s, std::size_t seed = 0)
        {
            return qHashMulti(seed, s.Art, s.Name, s.Meldung);
        }
    };
    Eintrag* finden(const QString& Art, const QString& Name, const QString& Meldung);

    AmEnde AmEnde_;
    std::vector<Eintrag> Liste_;
    // The place of each record by its three texts, so that a report finds its twin at once.
    QHash<Schlüssel, int> Index_;
    bool VollGemeldet_ = false;
};

} // namespace Applikation
