#pragma once
// The contract of a parameter page (sheet positions 1 to 6), without Qt. A page model owns
// its working values and its own copy of the generation record; the sheet tells it where
// the user came from, asks it whether Finish may end the wizard, and takes its record.

#include "viruveza/generators/device_setup.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace doz::wizard {

// What the Code Generator page decided when its Next led to the page.
struct PageEntry {
    int line = 0;
    int cardIndex = 0;
    std::uint16_t operation = 0;
    // The card type index differs from the one of the previous Next (pages that keep a card
    // sub-type selection return it to the first entry).
    bool cardChanged = false;
};

// A control of a page as the model knows it: each page numbers its fields with an enum of its
// own; the view binds each number to its widget.
using FieldId = int;

// The outcome of one edit: accepted as typed, silently corrected (the page beeps and shows the
// corrected value), or given back its previous value without a beep; `message` is shown in a
// box when set, and `focus` names the field that then gets the focus with its text selected.
struct EditOutcome {
    bool corrected = false;
    std::optional<std::string> message;
    std::optional<FieldId> focus;
    // The text was refused and the previous value is shown again, without a beep.
    bool restored = false;

    static EditOutcome correctedValue() {
        EditOutcome outcome;
        outcome.corrected = true;
        return outcome;
    }
    static EditOutcome restoredValue() {
        EditOutcome outcome;
        outcome.restored = true;
        return outcome;
    }
};

// What Finish does next. Proceed: the record is completed and the sheet ends; Stay: the user
// stays on the page; Ask: a Yes/No question, Yes proceeds and No stays. Any kind may first
// beep (a value was corrected, the controls show it again), show a message box, and move the
// focus (Ask: when the answer is No) to a field with its text selected.
struct FinishStep {
    enum class Kind { Proceed, Stay, Ask };
    Kind kind = Kind::Proceed;
    bool beep = false;
    std::optional<std::string> message;
    std::optional<std::string> question;
    std::optional<FieldId> focus;

    static FinishStep proceed() { return {}; }
    static FinishStep stay(std::optional<std::string> message = std::nullopt,
                           std::optional<FieldId> focus = std::nullopt) {
        return {Kind::Stay, false, std::move(message), std::nullopt, focus};
    }
    static FinishStep ask(std::string question, std::optional<FieldId> focusOnNo = std::nullopt) {
        return {Kind::Ask, false, std::nullopt, std::move(question), focusOnNo};
    }
};

// Whether the view shows a control and lets the user act on it; the model decides, the view
// only mirrors it (so tests read it without widgets).
struct ControlState {
    bool enabled = true;
    bool visible = true;
};

// Values of the machine a page needs, given to the model so tests can choose them.
struct PagePlatform {
    // Free physical memory plus free swap space, in bytes.
    std::function<std::uint64_t()> availableMemory;
};

// The running machine's values.
PagePlatform systemPagePlatform();

class ParameterPageModel {
public:
    virtual ~ParameterPageModel() = default;

    // Next on the Code Generator page led here: the operation code goes into the record copy
    // and the page sets itself up for the line and card. Called before every display.
    virtual void enter(const PageEntry& entry) = 0;
    // The checks of Finish: the first message that keeps the user on the page, or nothing.
    virtual std::optional<std::string> finishProblem() const = 0;
    // The Finish step: runs the checks (which may correct values) and says what happens.
    // Pages whose Finish only refuses with a message keep the default, built on finishProblem().
    virtual FinishStep finish() {
        if (std::optional<std::string> problem = finishProblem())
            return FinishStep::stay(std::move(problem));
        return FinishStep::proceed();
    }
    // Fills the record copy from the working values (Finish passed its checks).
    virtual void complete() = 0;
    virtual const generators::DeviceSetup& record() const = 0;
    // The state of a field of the page; every field is shown and enabled unless the page says.
    virtual ControlState control(FieldId) const { return {}; }
};

// The part every page model shares: the record copy, the entry it was set up for and the
// page's own memory of the line, card and operation of its previous activation.
class ParameterPageModelBase : public ParameterPageModel {
public:
    void enter(const PageEntry& entry) override {
        entry_ = entry;
        startingOver_ = !entered_ || entry.line != last_.line || entry.cardIndex != last_.cardIndex ||
                        entry.operation != last_.operation;
        entered_ = true;
        last_ = entry;
        record_.operation = entry.operation;
        entered();
    }
    const generators::DeviceSetup& record() const override { return record_; }
    const PageEntry& entry() const { return entry_; }
    // The line, card or operation differ from the page's previous activation (or there was
    // none): the page returns its working values to their defaults.
    bool startingOver() const { return startingOver_; }

protected:
    // The page's own set-up for the entry; the operation is already in the record.
    virtual void entered() {}

    generators::DeviceSetup record_ = generators::InitialDeviceSetup();
    PageEntry entry_;

private:
    PageEntry last_;
    bool entered_ = false;
    bool startingOver_ = true;
};

} // namespace doz::wizard
