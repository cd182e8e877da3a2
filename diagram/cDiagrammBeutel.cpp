// The x-y diagram: its settings in a property bag.
#include "diagram/cDiagramm.h"

#include "stores/mDefinitionen.h"

#include <QCoreApplication>
#include <cmath>

namespace Applikation {

namespace {

// One bag key: the key, its default and the setting it stands for.
struct Beutelschlüssel {
    // The key as UTF-8 text; it is turned into a QString each time the bag is read or written.
    const char* schlüssel;
    // The default plays three roles: EigenschaftenVorgeben sets it as the value, reading uses it
    // when the key is missing, and writing passes it so the bag can leave out an equal value.
    QVariant vorgabe;
    QVariant (*lesen)(const cDiagramm&);
    void (*setzen)(cDiagramm&, const QVariant&);
};

} // namespace

// The keys in the bag's order. The setters store without redrawing: the element is drawn once
// when all are read.
struct cDiagramm::Beutel {
    // Feld is a pointer to a data member, so one template serves every field of the table. Being
    // nested in cDiagramm, Beutel can name the element's own members.
    template <auto Feld>
    static QVariant lesen(const cDiagramm& d)
    {
        return QVariant::fromValue(d.*Feld);
    }
    // Converts the bag's value to the field's type T with wertAus and stores it, with no check on
    // the value.
    template <auto Feld, typename T>
    static void setzen(cDiagramm& d, const QVariant& v)
    {
        d.*Feld = wertAus<T>(v);
    }
    // Used for the scales and tick steps. A value that is not positive and finite leaves the field
    // as it was. For example, reading MaßstabX as 0, -2 or NaN keeps the previous maßstabX_. The
    // defaults of 1.0 pass the check.
    template <auto Feld>
    static void positiv(cDiagramm& d, const QVariant& v)
    {
        const double x = wertAus<double>(v);
        if (x > 0.0 && std::isfinite(x))
            d.*Feld = x;
    }

    // Built once, on the first call, as a function-local static. Its order is the order in which
    // keys are read and written.
    static const std::vector<Beutelschlüssel>& tabelle()
    {
        using D = cDiagramm;
        static const std::vector<Beutelschlüssel> t{
            {"RandLinks", 0.4, &lesen<&D::randLinks_>, &setzen<&D::randLinks_, double>},
            {"RandRechts", 0.4, &lesen<&D::randRechts_>, &setzen<&D::randRechts_, double>},
            {"RandOben", 0.3, &lesen<&D::randOben_>, &setzen<&D::randOben_, double>},
            {"RandUnten", 0.3, &lesen<&D::randUnten_>, &setzen<&D::randUnten_, double>},
            {"UrsprungX", 0.0, &lesen<&D::ursprungX_>, &setzen<&D::ursprungX_, double>},
            {"UrsprungY", 0.0, &lesen<&D::ursprungY_>, &setzen<&D::ursprungY_, double>},
            {"AchsenPositionX", 0.5, &lesen<&D::achsenPositionX_>, &setzen<&D::achsenPositionX_, double>},
            {"AchsenPositionY", 0.5, &lesen<&D::achsenPositionY_>, &setzen<&D::achsenPositionY_, double>},
            {"MaßstabX", 1.0, &lesen<&D::maßstabX_>, &positiv<&D::maßstabX_>},
            {"MaßstabY", 1.0, &lesen<&D::maßstabY_>, &positiv<&D::maßstabY_>},
            {"SkalenteilX", 1.0, &lesen<&D::skalenteilX_>, &positiv<&D::skalenteilX_>},
            {"SkalenteilY", 1.0, &lesen<&D::skalenteilY_>, &positiv<&D::skalenteilY_>},
            {"Markierungslänge", 0.1, &lesen<&D::markierungslänge_>, &setzen<&D::markierungslänge_, double>},
            {"Titel", QStringLiteral("Diagramm"), &lesen<&D::titel_>, &setzen<&D::titel_, QString>},
            {"BezeichnungX", QStringLiteral("x"), &lesen<&D::bezeichnungX_>, &setzen<&D::bezeichnungX_, QString>},
            {"BezeichnungY", QStringLiteral("y"), &lesen<&D::bezeichnungY_>, &setzen<&D::bezeichnungY_, QString>},
            {"EinheitX", QStringLiteral("m"), &lesen<&D::einheitX_>, &setzen<&D::einheitX_, QString>},
            {"EinheitY", QStringLiteral("m"), &lesen<&D::einheitY_>, &setzen<&D::einheitY_, QString>},
            {"FarbeHintergrund", QStringLiteral("Weiß"), &lesen<&D::farbeHintergrund_>,
             &setzen<&D::farbeHintergrund_, QString>},
            {"FarbeRahmen", QStringLiteral("cc-rahmen1"), &lesen<&D::farbeRahmen_>, &setzen<&D::farbeRahmen_, QString>},
            {"FarbeAchsenkreuz", QStringLiteral("Schwarz"), &lesen<&D::farbeAchsenkreuz_>,
             &setzen<&D::farbeAchsenkreuz_, QString>},
            {"FarbeGitternetz", QStringLiteral("MittelGrau"), &lesen<&D::farbeGitternetz_>,
             &setzen<&D::farbeGitternetz_, QString>},
            {"AutomatischWiederherstellen", true, &lesen<&D::automatisch_>, &setzen<&D::automatisch_, bool>},
            {"Verschiebbar", true, &lesen<&D::verschiebbar_>, &setzen<&D::verschiebbar_, bool>},
            {"Modus", 1, &lesen<&D::modus_>, &setzen<&D::modus_, int>},
        };
        return t;
    }
};

// The defaults go through the same setters as read values, so they pass the same positive check.
// Einrichten then lays out and draws once, with the full set in place.
void cDiagramm::EigenschaftenVorgeben()
{
    for (const Beutelschlüssel& k : Beutel::tabelle())
        k.setzen(*this, k.vorgabe);
    Einrichten();
}

// Every key is asked for together with its default. Nothing is drawn until Einrichten, so no
// drawing sees a half-read set.
void cDiagramm::EigenschaftenLesen(const BeutelLeser& lesen)
{
    for (const Beutelschlüssel& k : Beutel::tabelle())
        k.setzen(*this, lesen(QString::fromUtf8(k.schlüssel), k.vorgabe));
    Einrichten();
}

// Each current value goes out with its default. "Pfad" is written after the table, but
// EigenschaftenLesen never reads it back. Its default is the application folder plus "/Standard".
void cDiagramm::EigenschaftenSchreiben(const BeutelSchreiber& schreiben) const
{
    for (const Beutelschlüssel& k : Beutel::tabelle())
        schreiben(QString::fromUtf8(k.schlüssel), k.lesen(*this), k.vorgabe);
    schreiben(QStringLiteral("Pfad"), mDefinitionen::AktuellerOrdner,
              QCoreApplication::applicationDirPath() + QStringLiteral("/Standard"));
}

} // namespace Applikation
