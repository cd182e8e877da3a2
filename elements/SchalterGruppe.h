#pragma once
// What the button bar and the panel share: twenty places for switches, a list of captions
// separated by ";" that shows, captions and places the first n of them, and the click of a
// switch passed on with its caption. A switch is made when it is first needed, together with
// every switch before it, and starts hidden: one that no list ever showed looks and answers
// exactly as if it had been there from the start, and a panel of the standard area that shows one
// button does not carry twenty widgets.
#include "elements/Element.h"
#include "elements/sSchalter.h"
#include "platform/Ereignis.h"

#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>

namespace Applikation {

class SchalterGruppe : public QWidget, public Element {
public:
    static constexpr int AnzahlPlätze = 20;

    // A ";" is appended and every ";" closes one entry; at most twenty entries are taken.
    static QStringList listeTeilen(const QString& liste);

    QString SchalterListe() const { return liste_; }
    void setSchalterListe(const QString& liste);

    // Switch k, 1 to 20; made here when it does not exist yet.
    sSchalter& Schalter(int k);
    int AnzahlSchalter() const { return static_cast<int>(beschriftungen_.size()); }
    const QStringList& Beschriftungen() const { return beschriftungen_; }
    Edition edition() const { return edition_; }

    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override;
    QWidget* steuerelement() override { return this; }

    virtual void Anordnen() = 0;

    // The caption of the clicked switch; a handler may change its copy.
    Plattform::Ereignis<QString&> Klick;
    Plattform::Ereignis<QString> EigenschaftGeändert;

protected:
    SchalterGruppe(Edition edition, QWidget* eltern, double schalterBreite, double schalterHöhe,
                   Elementdienste::FarbQuelle farbQuelle);
    QColor farbe(const QString& text) const { return Elementdienste::farbe(text, farbQuelle_); }

    // Own font of the library's copies, handed to the switches.
    QString Schriftart() const { return schriftart_; }
    void setSchriftart(const QString& v);
    int Schriftgröße() const { return schriftgröße_; }
    void setSchriftgröße(int v);
    static void schriftGeben(sSchalter& s, const QString& art, int größe);

    // Switch k was clicked (the switch's own Klick).
    virtual void geklickt(int k);
    // Switch k when it has been made, else nullptr.
    sSchalter* gemachterSchalter(int k) const
    {
        return k >= 1 && k <= AnzahlPlätze ? schalter_[static_cast<std::size_t>(k - 1)].get() : nullptr;
    }
    // Gives a switch just made what the group's layouts have given every switch so far.
    virtual void schalterEinrichten(sSchalter&) {}
    // Sets the list without laying out.
    void listeSetzen(const QString& liste) { liste_ = liste; }

    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

    std::array<std::unique_ptr<sSchalter>, AnzahlPlätze> schalter_;
    QStringList beschriftungen_;

private:
    Edition edition_;
    Elementdienste::FarbQuelle farbQuelle_;
    QSize schalterGröße_;
    QString liste_ = QStringLiteral("Rot;Grün;Gelb");
    QString schriftart_ = QStringLiteral("Arial");
    int schriftgröße_ = 7;
};

} // namespace Applikation
