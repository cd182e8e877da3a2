// The frame of the x-y diagrams: texts, tick steps, the data origin, equal scales, the toolbar
// and the coordinate frame's arguments.
#include "diagram/Diagrammrahmen.h"

namespace Applikation {

// The value is stored unchecked. The redraw, taken only when automatic, runs before the change
// report, so a handler of EigenschaftGeändert sees the picture already redrawn.
void Diagrammrahmen::TextSetzen(QString& feld, const QString& v, const char* name)
{
    feld = v;
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QString::fromUtf8(name));
}

double Diagrammrahmen::PunktDicke(int n) const
{
    // Each of the four per-series getters asks the edition's Reihenspur, so each edition decides
    // which numbers are series.
    const Punktspur* r = Reihenspur(n);
    return r ? r->PunktDicke : 0.0;
}

short Diagrammrahmen::Verbinden(int n) const
{
    const Punktspur* r = Reihenspur(n);
    return r ? r->Verbinden : short(0);
}

QString Diagrammrahmen::FarbePunkte(int n) const
{
    const Punktspur* r = Reihenspur(n);
    return r ? r->FarbePunkte : QString();
}

QString Diagrammrahmen::FarbeMarkierungen(int n) const
{
    const Punktspur* r = Reihenspur(n);
    return r ? r->FarbeMarkierungen : QString();
}

void Diagrammrahmen::SklalenteileAnpassen()
{
    // X first, then Y. The two are independent and neither redraws, so the caller draws afterwards
    // if needed.
    SkalenteileAnpassenX();
    SkalenteileAnpassenY();
}

void Diagrammrahmen::SkalenteileAnpassenX() { Diagrammachsen::SkalenteilAnpassen(achseX()); }

void Diagrammrahmen::SkalenteileAnpassenY() { Diagrammachsen::SkalenteilAnpassen(achseY()); }

void Diagrammrahmen::UrsprungErzwingen()
{
    // Both origins are written directly, not through setUrsprungX/setUrsprungY, so no
    // EigenschaftGeändert is raised for them. Wiederherstellen then redraws even when
    // AutomatischWiederherstellen is off.
    ursprungX_ = ursprungY_ = 0.0;
    Wiederherstellen();
}

void Diagrammrahmen::ProportionalitätErzwingen()
{
    Diagrammachsen::ProportionalitätErzwingen(achseX(), achseY());
    Wiederherstellen();
}

bool Diagrammrahmen::SchalterAusführen(const QString& begriff)
{
    // The zoom buttons change the scales directly: no change report, the redraw is explicit. The
    // fitting ignores the chosen series: it fits all of them.
    if (Diagrammachsen::Zoombefehl(begriff, achseX(), achseY()))
        Wiederherstellen();
    else if (begriff == QLatin1String("Einpassen"))
        Einpassen(0);
    else if (begriff == QLatin1String("Ursprung"))
        UrsprungErzwingen();
    else if (begriff == QLatin1String("Proportional"))
        ProportionalitätErzwingen();
    else if (begriff == QLatin1String("Verbinden"))
        VerbindenUmschalten();
    else if (begriff == QLatin1String("Drucken"))
        DruckenMitDialog();
    else if (begriff == QLatin1String("Wiederherstellen"))
        Wiederherstellen();
    else if (!EigenerSchalter(begriff))
        return false;
    // This is reached only after a known caption's action has run. An unknown caption returns
    // false above, so no event is raised for it.
    SchalterGedrückt(begriff);
    return true;
}

mGrafikraum::Achsenkreuz Diagrammrahmen::Achsenkreuzwerte(double rechts, double unten) const
{
    // Label and unit are joined with " in " only when both are non-empty. For example, "x" and "m"
    // give "x in m", "x" and "" give "x", and "" and "m" give "m".
    auto titel = [](const QString& bezeichnung, const QString& einheit) {
        return !bezeichnung.isEmpty() && !einheit.isEmpty() ? bezeichnung + QStringLiteral(" in ") + einheit
                                                            : bezeichnung + einheit;
    };
    mGrafikraum::Achsenkreuz a;
    a.Oben = randOben_;
    a.Links = randLinks_;
    a.Rechts = rechts;
    a.Unten = unten;
    a.Sx = skalenteilX_;
    a.Sy = skalenteilY_;
    // The x axis sits achsenPositionX_ right of the left margin; the y axis sits achsenPositionY_
    // above the bottom edge. Defaults: 0.4 + 0.5 = 0.9.
    a.AchseX = randLinks_ + achsenPositionX_;
    a.AchseY = unten - achsenPositionY_;
    // The distance between ticks on the surface is the scale times the tick step: 2 cm per unit
    // with a step of 0.5 gives 1 cm.
    a.Bx = maßstabX_ * skalenteilX_;
    a.By = maßstabY_ * skalenteilY_;
    // NullX and NullY place data value 0. With AchseX 0.9, ursprungX_ 2 and scale 1, NullX is 0.9
    // − 2 = −1.1.
    a.NullX = a.AchseX - ursprungX_ * maßstabX_;
    a.NullY = a.AchseY + ursprungY_ * maßstabY_;
    a.F = markierungslänge_;
    a.FarbeHintergrund = farbeHintergrund_;
    a.FarbeAchsen = farbeAchsenkreuz_;
    a.FarbeGitter = farbeGitternetz_;
    a.FarbeRahmen = farbeRahmen_;
    a.Titel = titel_;
    a.TitelX = titel(bezeichnungX_, einheitX_);
    a.TitelY = titel(bezeichnungY_, einheitY_);
    // The double, −1 or 0, is passed on as an int.
    a.Druck = static_cast<int>(druckvorgang_);
    return a;
}

} // namespace Applikation
