#pragma once
// Stand-ins for the window's services in its tests: a clock the test moves, a desktop that records
// its boxes instead of showing them, a file chooser that answers at once, and no randomness.
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "core/Clock.h"
#include "core/DateTime.h"
#include "ui/Desktop.h"
#include "ui/FileChooser.h"
#include "ui/RandomSource.h"

namespace datecalc::ui::fakes {

// A clock the test moves from one day to the next.
class TSettableClock final : public TClock {
public:
    TDateTime Now = MakeDate(2026, 12, 16);
    TDateTime NowDateTime() const override { return Now; }
    std::uint64_t MillisecondsSinceStart() const override { return 0; }
};

// Records the error and information boxes and the questions; answers every question Answer (no,
// unless the test says otherwise).
class TRecordingDesktop final : public TDesktop {
public:
    std::vector<QString> Failures;
    std::vector<QString> Informations;
    std::vector<QString> Questions;
    bool Answer = false;
    bool AskYesNo(QWidget*, const QString& text) override {
        Questions.push_back(text);
        return Answer;
    }
    void ShowFailure(QWidget*, const QString& message) override { Failures.push_back(message); }
    void ShowInformation(QWidget*, const QString& message) override { Informations.push_back(message); }
    bool OpenDocument(const QString&, const QString&, std::int32_t) override { return true; }
};

// Answers with Path (nullopt: the user cancelled) and records the names it was offered.
class TScriptedChooser final : public TFileChooser {
public:
    std::optional<QString> Path;
    std::vector<QString> Suggested;
    std::optional<QString> ChooseSaveFile(QWidget*, const QString&, const QString& suggestedName) override {
        Suggested.push_back(suggestedName);
        return Path;
    }
};

class TNoRandom final : public TRandomSource {
public:
    void Seed(const TClock&) override {}
    std::int32_t RandomBelow(std::int32_t) override { return 0; }
};

}  // namespace datecalc::ui::fakes
