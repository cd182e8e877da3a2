#pragma once
// The frame of a learning component: its properties come from one table per component (name,
// type, default, holder, persisted, signalled, the steps its let runs), and the base gives get
// and let, access by name for property pages and hosts, and the control events InitProperties,
// ReadProperties and WriteProperties in the component's own key orders.
#include "library/components/Beutel.h"
#include "library/components/Kinder.h"
#include "platform/Ereignis.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace Quindel {

class Komponente;

// I2 16-bit integer, R8 double, Str text, Bool truth value.
enum class Typ { I2, R8, Str, Bool };

struct Eigenschaft {
    QString name;
    Typ typ;
    QVariant standard;
    // The child that holds the value; empty when the component keeps its own copy.
    QString halter;
    bool persistiert = true;
    bool gemeldet = true;
    // Steps of the let, run in this order after the value is stored.
    QStringList schritte;
    // A bare file name in the component's folder: a name holding "/" or "\" is refused.
    bool dateiname = false;
    // Child-held: how the value is read from and written to the child.
    std::function<QVariant(Komponente&)> lesen = nullptr;
    std::function<void(Komponente&, const QVariant&)> schreiben = nullptr;
    // For a let only: may change the value and may refuse it (false: nothing happens).
    std::function<bool(Komponente&, QVariant&)> annehmen = nullptr;
    // A default computed when asked (the folder).
    std::function<QVariant()> standardVon = nullptr;
    // An empty text read from the bag gives the default (a folder of "" would be the root).
    bool leerIstStandard = false;
    // The steps run only when the new value is False.
    bool schritteNurBeiFalsch = false;
    // A value kept in the bag without a property: read and written with the bag, stored by the
    // component, but neither got nor let by name.
    bool nurBeutel = false;
};

// One key of the bag as it is read: a key may be read more than once, each time for another
// target; without a target it goes to the property of that name.
struct Lesung {
    QString schlüssel;
    std::function<void(Komponente&, const QVariant&)> ziel = nullptr;
};

struct Komponententabelle {
    QString klasse;
    std::vector<Eigenschaft> eigenschaften;
    // InitProperties stores the defaults, and ReadProperties reads the bag, in this order.
    std::vector<Lesung> lesefolge;
    QStringList schreibfolge;
    QStringList seiten;
    QStringList methoden;
    // The inner size in twips a host gives a new instance: the size at which every label of the
    // component's layout shows whole at the default font.
    double anfangsBreite = 14400, anfangsHöhe = 10440;
};

class Komponente {
public:
    explicit Komponente(const Komponententabelle& tabelle);
    virtual ~Komponente() = default;

    const Komponententabelle& tabelle() const { return tabelle_; }
    const QString& klasse() const { return tabelle_.klasse; }

    // Get and let by name (exact name). An unknown name, or a value that does not convert to the
    // property's type, is refused with Verweigerung; so is an error of a child or of a step.
    bool hatEigenschaft(const QString& name) const;
    QVariant eigenschaft(const QString& name);
    void setEigenschaft(const QString& name, const QVariant& wert);
    // The property's default (the table's, or computed).
    QVariant standard(const Eigenschaft& e) const;

    // The control events of the platform.
    virtual void Initialize() {}
    void InitProperties();
    void ReadProperties(const Beutel& beutel);
    void WriteProperties(Beutel& beutel);
    // The host changed the component's size: the logo adapts, and the layout runs while the
    // component adapts itself automatically.
    virtual void Resize();
    // The public method: sets the flag; True lays the component out at once as on a resize.
    void AutomatischeGrößenanpassung(bool wWert);
    bool AutomatischAnpassen() const { return AutomatischAnpassen_; }
    bool StartprozedurGemeldet() const { return StartprozedurGemeldet_; }
    bool ZurücksetzenLäuft() const { return ZurücksetzenLäuft_; }
    // The component's inner size in twips, set by the host before Resize.
    void setInnenmaß(double breite, double höhe) { ScaleWidth_ = breite; ScaleHeight_ = höhe; }
    double ScaleWidth() const { return ScaleWidth_; }
    double ScaleHeight() const { return ScaleHeight_; }
    // Calls a method of the component's interface by name with its arguments; an unknown name,
    // or a missing or unconvertible argument, is refused.
    QVariant methodeAufrufen(const QString& name, const QVariantList& argumente = {});

    bool AktualisierungAussetzen() const;

    // The steps every component has, each also run alone by a let or a command: the start, the
    // model, the colour scheme, the object file and the vector file.
    virtual void Startprozedur() = 0;
    virtual void ModellLaden() = 0;
    virtual void FarbschemaSetzen() = 0;
    virtual void ObjektDateiSetzen() = 0;
    virtual void VektorDateiSetzen() = 0;

    // The change notice to the host, with the property's name.
    Plattform::Ereignis<QString> EigenschaftGeändert;
    Plattform::Ereignis<> StartprozedurAbgeschlossen;
    // Repaints the component at once (set by the host; nothing without one).
    std::function<void()> Neuzeichnen;

    // Runs one statement of a guarded sequence: a refusal skips it, the sequence goes on.
    template <typename F>
    static void still(F&& f)
    {
        try {
            f();
        } catch (const std::exception&) {
        }
    }

protected:
    // Runs one step of a let or the start; a component maps the names to its members.
    virtual void schrittAusführen(const QString& schritt) = 0;
    // Runs a step from the component's table of its own steps, else a step every component has;
    // false for a name in neither.
    template <typename K>
    bool schrittAusTabelle(const QHash<QString, void (K::*)()>& schritte, const QString& schritt)
    {
        if (const auto s = schritte.value(schritt, nullptr)) {
            (static_cast<K*>(this)->*s)();
            return true;
        }
        return gemeinsamerSchritt(schritt);
    }
    // The steps every component has by their names, "Anordnen" as the layout; false for another.
    virtual bool gemeinsamerSchritt(const QString& schritt);
    // Lays the component out; returns at once while AktualisierungAussetzen is True.
    void Anordnen();
    virtual void anordnen() {}
    // Runs after the layout of a Resize while the component adapts itself automatically.
    virtual void größeAngepasst() {}
    // A method of the interface other than AutomatischeGrößenanpassung; by default the step of
    // that name.
    virtual QVariant methode(const QString& name, const QVariantList& argumente);
    virtual void logoAnpassen() {}
    // Raises StartprozedurAbgeschlossen unless it was raised before in the instance's life.
    void StartprozedurMelden();
    // The wait frame: centred and shown with a repaint, hidden with a repaint.
    void MomentZeigen(iKind& fenster);
    void MomentVerbergen(iKind& fenster);
    void neuZeichnen() { if (Neuzeichnen) Neuzeichnen(); }
    // Layout helpers every component shares, each statement guarded on its own: the background
    // over the whole component; the logo at the top left margin; the panel under the logo, as
    // wide as it and down to the bottom margin, or to 60 above `fuß`, a control at the foot of
    // the left column.
    void hintergrundAnordnen(iKind& hintergrund);
    void logoAnordnen(iKind& logo);
    void panelAnordnen(iKind& logo, iKind& panel, iKind* fuß = nullptr);
    // The colour scheme of FarbSchema becomes the library's, then the children redraw in theirs,
    // in the order given.
    template <typename... Kinder>
    void farbschemaSetzen(Kinder&... kinder)
    {
        farbschemaÜbernehmen();
        (kinder.FarbschemaAktualisieren(), ...);
    }
    void farbschemaÜbernehmen();
    // A panel the user asks for (the information panel, the vehicle chooser) lies above the
    // component's other children while it is shown: it comes to the front as it shows. The order
    // the children were made in would leave it under those made after it, and a child shown
    // later (a diagram shown again) keeps its place below it.
    void vornZeigen(iKind& fenster);
    // The information panel, sized for the component's name, centred and shown in front.
    void InfoZeigen(iInformation& info);
    // A click on the logo shows the information panel, a click on the panel hides it.
    void infoVerbinden(iLogo& logo, iInformation& info);
    // The vehicle chooser centred (left, then top; or top first), showing the vehicle `typ`, and
    // shown in front.
    void fahrzeugwahlMittigZeigen(iFahrzeugWahl& fenster, const QString& typ, bool obenZuerst = false);
    // The methods every component passes to its children: InfoAnzeigen shows the information
    // panel, the model's two go to the model element, the recording's two to the view; empty for
    // another name.
    std::optional<QVariant> KinderMethode(const QString& name, iInformation& info, iModell& modell,
                                          iSimulation& simulation);
    // Marks a reset as running while it lives (also when the reset ends with an error).
    class ZurücksetzenWache {
    public:
        explicit ZurücksetzenWache(Komponente& k) : k_(k) { k_.ZurücksetzenLäuft_ = true; }
        ~ZurücksetzenWache() { k_.ZurücksetzenLäuft_ = false; }
    private:
        Komponente& k_;
    };
    // The panel entries of the shown elements: L the show and hide entries, E the fix and edit
    // entries, each ending with ";". W is the element's word ("Simulation"), its members are
    // W & "Anzeigen", W & "AnzeigenReal", W & "ÄnderungReal"; it has bars when W & "Leiste" or,
    // where it exists, W & "Auswahl" is above 0.
    void elementEinträge(const QStringList& wörter, QString& L, QString& E) const;
    // The stored value of an own 16-bit property as a number.
    short zahl(const QString& name) const { return static_cast<short>(gespeichert(name).toInt()); }
    // An element is placed and shown when the product of its visibility values is 1; any other
    // product (a hand-edited bag's 2 or -1) counts as hidden for both, so nothing is shown
    // without a place.
    static short gezeigt(int produkt) { return produkt == 1 ? 1 : 0; }
    // The same for W & "Anzeigen" times W & "AnzeigenReal".
    short gezeigt(const char* wort) const
    {
        const QString W = QString::fromUtf8(wort);
        return gezeigt(zahl(W + QStringLiteral("Anzeigen")) * zahl(W + QStringLiteral("AnzeigenReal")));
    }
    // The stored value of an own property by its name as the source spells it, and its direct store.
    short zahl(const char* name) const { return zahl(QString::fromUtf8(name)); }
    QString text(const char* name) const { return gespeichert(QString::fromUtf8(name)).toString(); }
    double wert(const char* name) const { return gespeichert(QString::fromUtf8(name)).toDouble(); }
    void direkt(const char* name, const QVariant& w) { speichern(QString::fromUtf8(name), w); }

    // The stored value of an own property, and its direct store (no let).
    const QVariant& gespeichert(const QString& name) const;
    void speichern(const QString& name, const QVariant& wert);

private:
    int zeile(const QString& name) const;
    // The row of a property that hosts may get and let.
    int öffentlicheZeile(const QString& name) const;
    void direktSpeichern(const Eigenschaft& e, const QVariant& wert);

    const Komponententabelle& tabelle_;
    QHash<QString, int> index_;
    std::vector<QVariant> werte_;
    double ScaleWidth_ = 0;
    double ScaleHeight_ = 0;
    bool StartprozedurGemeldet_ = false;
    bool AutomatischAnpassen_ = true;
    bool ZurücksetzenLäuft_ = false;
};

// The value converted to the type; empty when it does not convert (a text that is no number,
// a number outside the 16-bit range).
std::optional<QVariant> umwandeln(Typ typ, const QVariant& wert);
// True when the text is a bare file name (no "/" and no "\").
bool bloßerDateiname(const QString& name);

} // namespace Quindel
