#pragma once
// The members of the engine that the model element calls but that the engine may not offer in
// every build: evaluating once, the error texts, creating an element and reading a data set.
// Each call uses the engine's own member when it has one; otherwise it does what the engine
// does without compiled formulas (nothing, or the error summary from the records).
#include "library/engine/cBerechnung.h"

#include <QVariant>
#include <optional>
#include <type_traits>

namespace Quindel::sModellMotor {

template <typename B>
void Zeitschritt0(B& b)
{
    if constexpr (requires { b.Zeitschritt(0.0); })
        b.Zeitschritt(0.0);
}

// The summary of all error records: head, then per element (name and kind word) its texts.
template <typename B>
QString FehlerGesamt(const B& b)
{
    if constexpr (requires { b.FehlerGesamt(); }) {
        return QVariant::fromValue(b.FehlerGesamt()).toString();
    } else {
        const short anzahl = b.AnzahlFehler();
        if (anzahl < 1)
            return QString();
        QString t = (anzahl == 1 ? QStringLiteral("Im Modell wurde ") : QStringLiteral("Im Modell wurden "))
                    + QString::number(anzahl) + QStringLiteral(" Fehler entdeckt: ");
        // Groups by name and kind word in the order of their first record.
        QList<QPair<QString, QString>> gruppen;
        QHash<QString, QList<short>> mitglieder;
        for (int i = 1; i <= anzahl; ++i) {
            const QString schlüssel = b.FehlerName(i) + QChar(0) + b.FehlerArt(i);
            if (!mitglieder.contains(schlüssel))
                gruppen.append({b.FehlerName(i), b.FehlerArt(i)});
            mitglieder[schlüssel].append(i);
        }
        for (const auto& [name, art] : gruppen) {
            const QList<short>& m = mitglieder[name + QChar(0) + art];
            t += art + u'>' + name + u'<';
            for (qsizetype i = 0; i < m.size(); ++i) {
                t += b.FehlerText(m[i]);
                t += i == m.size() - 1 ? QStringLiteral(". ")
                                       : (i == m.size() - 2 ? QStringLiteral(" und ") : QStringLiteral(", "));
            }
        }
        return t;
    }
}

// The error texts of one quantity (art 1) or rate (art 2); empty when there are none.
template <typename B>
QString FehlerEinzeln(B& b, short nummer, short art)
{
    if constexpr (requires { b.FehlerEinzeln(nummer, art); }) {
        using R = std::remove_cvref_t<decltype(b.FehlerEinzeln(nummer, art))>;
        if constexpr (std::is_same_v<R, std::optional<QString>>) {
            const auto t = b.FehlerEinzeln(nummer, art);
            return t ? *t : QString();
        } else {
            return QVariant::fromValue(b.FehlerEinzeln(nummer, art)).toString();
        }
    } else {
        return QString();
    }
}

template <typename B>
short NeuesElement(B& b, const QString& art)
{
    if constexpr (requires { b.NeuesElement(art); })
        return static_cast<short>(b.NeuesElement(art));
    else
        return 0;
}

template <typename B>
void DatensatzEinlesen(B& b, const QString& datei, const QString& kapitel)
{
    if constexpr (requires { b.DatensatzEinlesen(datei, kapitel); })
        b.DatensatzEinlesen(datei, kapitel);
}

} // namespace Quindel::sModellMotor
