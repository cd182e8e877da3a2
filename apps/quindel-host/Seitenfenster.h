#pragma once
// The host's property sheet: the component's pages in tab order, filled from the component;
// "OK" and "Übernehmen" write the changed pages back through the component's lets.
#include "library/components/Komponente.h"

#include <QDialog>

#include <memory>

namespace QuindelWirt {

class Seitenfenster : public QDialog {
public:
    Seitenfenster(Quindel::Komponente& komponente, QWidget* eltern = nullptr);
    ~Seitenfenster() override;
    // Applies every page that holds edits.
    void übernehmen();

private:
    struct Innen;
    std::unique_ptr<Innen> innen_;
};

} // namespace QuindelWirt
