#pragma once
// A child or a setting refused a call: a value it cannot take, a member it does not offer.
// The property-bag handlers and the layouts catch it per statement and go on; everywhere else
// it passes to the host, which shows its text.
#include <QString>

#include <exception>

namespace Quindel {

class Verweigerung : public std::exception {
public:
    explicit Verweigerung(QString text) : text_(std::move(text)), utf8_(text_.toUtf8()) {}
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QByteArray utf8_;
};

} // namespace Quindel
