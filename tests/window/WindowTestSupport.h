// Test doubles of the desktop seams, and a fresh main window for each window test.
#pragma once

#include "board/FormStart.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace vx::test {

// Records every message; an optional hook runs while the "box" is open.
class RecordingMessages final : public MessageBoxSeam {
public:
    void show(QWidget*, const QString& text) override {
        texts << text;
        if (whileOpen) whileOpen(text);
    }
    QStringList texts;
    std::function<void(const QString&)> whileOpen;
};

class RecordingSound final : public SoundSeam {
public:
    bool playWave(const QString& path) override {
        played << path;
        return result;
    }
    QStringList played;
    bool result = true;
};

class RecordingMail final : public MailSeam {
public:
    bool open(const QUrl& url) override {
        opened << url;
        return result;
    }
    QList<QUrl> opened;
    bool result = true;
};

// A main window started in a temporary start directory (the current directory during the test).
struct Harness {
    Harness();
    ~Harness();
    QTemporaryDir dir;
    QString oldCwd;
    Play shared;
    RecordingMessages messages;
    RecordingSound sound;
    RecordingMail mail;
    Services services{&messages, &sound, &mail};
    std::unique_ptr<FormStart> main;

    // Starts the window (Form_Load).
    void start();
    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes a grid table whose records hold the given grids (36 motifs each) and marks.
    void writeTable(const QString& name, const std::vector<std::pair<std::array<int16_t, 36>, int16_t>>& grids);
    QByteArray read(const QString& name) const;
};

// A grid from six rows of six letters S A M B (motifs 0..3).
std::array<int16_t, 36> grid(const char* rows);

} // namespace vx::test
