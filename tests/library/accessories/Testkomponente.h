#pragma once
// A stand-in for a learning component: properties by name with stored values, a log of every
// write in its order, and names whose writes it refuses.
#include "elements/Element.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <stdexcept>
#include <vector>

class Testkomponente : public Applikation::Element {
public:
    explicit Testkomponente(const QStringList& namen)
    {
        for (const QString& n : namen) {
            werte[n] = QVariant();
            tabelle_.push_back({n, [n](const Element& e) { return static_cast<const Testkomponente&>(e).werte.value(n); },
                                [n](Element& e, const QVariant& v) {
                                    auto& k = static_cast<Testkomponente&>(e);
                                    if (k.verweigert.contains(n))
                                        throw std::invalid_argument("verweigert");
                                    k.werte[n] = v;
                                    k.protokoll.push_back(n + u'=' + Applikation::wertAus<QString>(v));
                                }});
        }
    }

    QMap<QString, QVariant> werte;
    QSet<QString> verweigert;
    QStringList protokoll;

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override { return tabelle_; }

private:
    std::vector<Applikation::Eigenschaft> tabelle_;
};
