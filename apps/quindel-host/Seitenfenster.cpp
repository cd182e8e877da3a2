/*
 * Shows one component's property pages as tabs in a dialog. The component is wrapped in a
 * KomponentenElement held in Innen, and that element is the one-item selection every page is
 * created for. Pages the factory does not supply are left out. The rest are kept in Innen::seiten
 * so that OK and Apply can reach them. OK applies the pages and closes, Apply only applies them,
 * and Cancel closes without writing anything.
 */
#include "Seitenfenster.h"

#include "library/components/KomponentenElement.h"
#include "library/accessories/Eigenschaftsseite.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

namespace QuindelWirt {

struct Seitenfenster::Innen {
    explicit Innen(Quindel::Komponente& k) : element(k) {}
    Quindel::KomponentenElement element;
    std::vector<Quindel::Eigenschaftsseite*> seiten;
};

Seitenfenster::Seitenfenster(Quindel::Komponente& komponente, QWidget* eltern)
    : QDialog(eltern), innen_(std::make_unique<Innen>(komponente))
{
    setWindowTitle(QStringLiteral("Eigenschaften – ") + komponente.klasse());
    auto* reiter = new QTabWidget(this);
    // The selection points into innen_, so the element must exist before any page is created.
    const std::vector<Applikation::Element*> auswahl{&innen_->element};
    // Page numbers run from 1 to the count of the component's page table; a number the factory has
    // no page for is skipped.
    for (int n = 1; n <= komponente.tabelle().seiten.size(); ++n) {
        auto seite = Quindel::Eigenschaftsseite::erzeugen(komponente.klasse(), n, auswahl);
        if (!seite)
            continue;
        // The raw pointer is taken before release: after addTab the tab widget, as Qt parent, owns
        // the page.
        innen_->seiten.push_back(seite.get());
        const QString titel = seite->Caption();
        reiter->addTab(seite.release(), titel);
    }
    auto* knöpfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    connect(knöpfe, &QDialogButtonBox::accepted, this, [this] {
        übernehmen();
        accept();
    });
    connect(knöpfe, &QDialogButtonBox::rejected, this, [this] { reject(); });
    connect(knöpfe->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { übernehmen(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reiter);
    layout->addWidget(knöpfe);
}

Seitenfenster::~Seitenfenster() = default;

void Seitenfenster::übernehmen()
{
    for (Quindel::Eigenschaftsseite* s : innen_->seiten) {
        // Only pages with edits are applied. Clearing their flag keeps a later OK or Apply from
        // writing them again.
        if (!s->Changed())
            continue;
        s->ApplyChanges();
        s->setChanged(false);
    }
}

} // namespace QuindelWirt
