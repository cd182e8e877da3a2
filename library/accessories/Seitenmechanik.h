#pragma once
// The working of a property page, from its table: the state of its controls (ticked or
// selected, text, enabled), reading the first selected control's properties into them by name,
// writing them back inside the AktualisierungAussetzen bracket, the click and change handlers
// with the count-pair rules, the enable rules and the Changed flag. Widget-free: the page widget
// shows this state and hands the user's edits in.
#include "library/accessories/Seiten.h"
#include "platform/Ereignis.h"

#include <QVariant>
#include <optional>
#include <vector>

namespace Applikation {
class Element;
}

namespace Quindel {

class Seitenmechanik {
public:
    explicit Seitenmechanik(const Seiten::Seite& seite);

    const Seiten::Seite& seite() const { return seite_; }
    // Row of a control; -1 when the page has none such.
    int zeile(const Seiten::Steuer& s) const;
    int zeile(const char* feld, int index) const { return zeile(Seiten::Steuer{feld, index}); }

    bool wert(int zeile) const { return zustand_.at(zeile).wert; }
    QString text(int zeile) const { return zustand_.at(zeile).text; }
    bool aktiv(int zeile) const { return zustand_.at(zeile).aktiv; }

    // The host's selection changed (also when the page is first shown): the first control is
    // read into the page, the others are neither read nor written.
    void SelectionChanged(const std::vector<Applikation::Element*>& auswahl);
    // The user applies: the controls are written back into the first selected control.
    void ApplyChanges();

    // The user's edits.
    void Klick(int zeile, bool wert); // check box ticked/cleared, option selected (wert true)
    void TextÄndern(int zeile, const QString& text);

    bool Changed() const { return changed_; }
    // The property-page platform clears the flag after applying.
    void setChanged(bool v) { changed_ = v; }

    // Raised after every change of the controls' state, for the widget to show it.
    Plattform::Ereignis<> Zustand;
    // Raised when an edit sets Changed.
    Plattform::Ereignis<> GeändertMeldung;

private:
    struct Steuerzustand {
        bool wert = false;
        QString text;
        bool aktiv = true;
    };

    std::optional<QVariant> lesen(const Seiten::Zeile& z) const;
    bool schreiben(const Seiten::Zeile& z, const QVariant& wert);
    void eigenschaftLesen(int ordnung);
    void eigenschaftSchreiben(int ordnung);
    std::vector<int> zeilenDerOrdnung(int ordnung) const;
    std::vector<int> ordnungen() const;
    void FreigabenSetzen();
    void ändern();

    const Seiten::Seite& seite_;
    std::vector<Steuerzustand> zustand_;
    Applikation::Element* objekt_ = nullptr;
    bool changed_ = false;
};

} // namespace Quindel
