#pragma once
// A repeating timer behind a small interface, so that elements with auto-repeat or polling can
// be driven tick by tick in tests. QtTaktgeber is the window timer; HandTaktgeber ticks only
// when told to.
#include "platform/Ereignis.h"

#include <QTimer>

namespace Plattform {

class Taktgeber {
public:
    virtual ~Taktgeber() = default;
    virtual void starten(int intervallMs) = 0;
    virtual void anhalten() = 0;
    virtual bool läuft() const = 0;
    virtual int intervall() const = 0;

    Ereignis<> Tick;
};

class QtTaktgeber final : public Taktgeber {
public:
    QtTaktgeber()
    {
        QObject::connect(&uhr_, &QTimer::timeout, [this] { Tick(); });
    }
    void starten(int intervallMs) override { uhr_.start(intervallMs); }
    void anhalten() override { uhr_.stop(); }
    bool läuft() const override { return uhr_.isActive(); }
    int intervall() const override { return uhr_.interval(); }

private:
    QTimer uhr_;
};

class HandTaktgeber final : public Taktgeber {
public:
    void starten(int intervallMs) override
    {
        intervall_ = intervallMs;
        läuft_ = true;
    }
    void anhalten() override { läuft_ = false; }
    bool läuft() const override { return läuft_; }
    int intervall() const override { return intervall_; }
    // One tick, when running.
    void ticken(int anzahl = 1)
    {
        for (int i = 0; i < anzahl && läuft_; ++i)
            Tick();
    }

private:
    bool läuft_ = false;
    int intervall_ = 0;
};

} // namespace Plattform
