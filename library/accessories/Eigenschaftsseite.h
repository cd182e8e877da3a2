#pragma once
// A property page as a widget, built from its table: the framed orange panel with its title,
// the light-yellow groups with their rows, check boxes at the right end of their rows, option
// buttons, text boxes and, on the simulation pages, a picture. The page shows the state of its
// mechanism and hands the user's clicks and edits to it; reading and writing the component is
// the mechanism's.
//
// A host builds a page by its name, hands it the selected controls and applies:
//   auto seite = Quindel::Eigenschaftsseite::erzeugen("pSimulation1");
//   seite->SelectionChanged({komponente});  ...  seite->ApplyChanges();
#include "library/accessories/Seitenmechanik.h"

#include <QWidget>
#include <memory>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace Quindel {

class Eigenschaftsseite : public QWidget {
public:
    // The page of that name ("pAllgemein1" ... "pExtra4"); nullptr for an unknown name.
    static std::unique_ptr<Eigenschaftsseite> erzeugen(const QString& name, QWidget* eltern = nullptr);
    // Page number n (from 1, in tab order) of a component ("Kurvenfahrt"), already filled from
    // the first of the selected controls; nullptr when the component has no such page.
    static std::unique_ptr<Eigenschaftsseite> erzeugen(const QString& komponente, int n,
                                                       const std::vector<Applikation::Element*>& auswahl,
                                                       QWidget* eltern = nullptr);
    explicit Eigenschaftsseite(const Seiten::Seite& seite, QWidget* eltern = nullptr);

    // The text of the page's tab in the host's sheet.
    QString Caption() const { return Seiten::text(mechanik_.seite().caption); }

    void SelectionChanged(const std::vector<Applikation::Element*>& auswahl) { mechanik_.SelectionChanged(auswahl); }
    void ApplyChanges() { mechanik_.ApplyChanges(); }
    bool Changed() const { return mechanik_.Changed(); }
    void setChanged(bool v) { mechanik_.setChanged(v); }
    // Raised when an edit marks the page changed.
    Plattform::Ereignis<>& GeändertMeldung() { return mechanik_.GeändertMeldung; }

    Seitenmechanik& mechanik() { return mechanik_; }
    // The widget of a control; nullptr when the page has none such.
    QWidget* steuer(const char* feld, int index) const;
    // The group boxes in pixels, in the order of the page's groups: each border is drawn on its
    // box's edges, from x to x + width and from y to y + height.
    std::vector<QRect> gruppenKästen() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Rechteck { double x, y, w, h; };
    void aufbauen();
    void zeigen();

    Seitenmechanik mechanik_;
    std::vector<QWidget*> steuer_; // per row of the table
    std::vector<Rechteck> gruppen_;
    Rechteck titel_{}, bild_{};
    bool mitBild_ = false;
};

} // namespace Quindel
