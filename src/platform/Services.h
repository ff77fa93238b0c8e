// The few seams between the game and the desktop: message box, sound, mail link.
// Each has the real implementation here and a recording double in the tests.
#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace vx {

class MessageBoxSeam {
public:
    virtual ~MessageBoxSeam() = default;
    // A modal box titled "Vornix" with the text and an OK button; returns once dismissed.
    virtual void show(QWidget* parent, const QString& text) = 0;
};

class SoundSeam {
public:
    virtual ~SoundSeam() = default;
    // Plays a wave file to its end; true when it was played.
    virtual bool playWave(const QString& path) = 0;
};

class MailSeam {
public:
    virtual ~MailSeam() = default;
    // Opens the user's mail program on a mailto: link; false when nothing could open it.
    virtual bool open(const QUrl& url) = 0;
};

class QtMessageBox final : public MessageBoxSeam {
public:
    void show(QWidget* parent, const QString& text) override;
};

class DesktopMail final : public MailSeam {
public:
    bool open(const QUrl& url) override;
};

struct Services {
    MessageBoxSeam* messages = nullptr;
    SoundSeam* sound = nullptr;
    MailSeam* mail = nullptr;
};

} // namespace vx
