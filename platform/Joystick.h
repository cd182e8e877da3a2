#pragma once
// Joysticks as the steering element asks for them: how many device ids there are, the position
// of one joystick (x, y, z and the button bits) and its axis limits. LinuxJoystick reads the
// Linux joystick devices (/dev/input/js0, js1, ...) without ever blocking; a device that goes
// away answers as absent from then on. Tests put a joystick of their own in its place.
#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

namespace Plattform {

struct JoystickStellung {
    unsigned x = 0, y = 0, z = 0;
    unsigned knöpfe = 0; // bit 0 for button 1
};

struct JoystickGrenzen {
    unsigned xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
    unsigned anzahlKnöpfe = 0;
};

class Joystick {
public:
    virtual ~Joystick() = default;
    // Number of joystick ids (0 to n - 1) that can be asked.
    virtual int anzahlKennungen() = 0;
    // The position of joystick id; false when it does not answer.
    virtual bool stellung(int id, JoystickStellung& s) = 0;
    // The axis limits of joystick id; false when they cannot be read.
    virtual bool grenzen(int id, JoystickGrenzen& g) = 0;
};

// The Linux joystick devices <ordner>/js0 to js15. Axes run from 0 to 65534 with the middle at
// 32767; axes 0, 1 and 2 are x, y and z.
class LinuxJoystick final : public Joystick {
public:
    static constexpr int AnzahlGeräte = 16;
    static constexpr unsigned AchsenMaximum = 65534;

    explicit LinuxJoystick(QString ordner = QStringLiteral("/dev/input"));
    ~LinuxJoystick() override;
    LinuxJoystick(const LinuxJoystick&) = delete;
    LinuxJoystick& operator=(const LinuxJoystick&) = delete;

    int anzahlKennungen() override { return AnzahlGeräte; }
    bool stellung(int id, JoystickStellung& s) override;
    bool grenzen(int id, JoystickGrenzen& g) override;

private:
    struct Gerät {
        QByteArray pfad;
        int datei = -1;
        JoystickStellung stand;
        unsigned anzahlKnöpfe = 0;
    };
    // Opens the device when it is not open and reads every event waiting; false when the
    // device is not there (any more).
    bool bereit(int id);
    void schließen(Gerät& g);

    std::array<Gerät, AnzahlGeräte> geräte_;
};

// The joystick the program asks: the Linux devices behind JoystickDrossel's waiting time unless
// a test set another.
Joystick& joystick();
// Replaces the program's joystick (nullptr: back to the Linux devices).
void setJoystick(std::unique_ptr<Joystick> j);

} // namespace Plattform
