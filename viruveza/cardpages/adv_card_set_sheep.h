#pragma once
// CAdvCardSetSheep: the "Advanced Device Setting" sheet. On the classic line it has one tab per
// card page: the wizard page hands in its advanced values, the sheet opens at the card's page,
// and after OK the values are read back from that page only. On the E400 line its one tab is
// the trigger page "DAQ-E400".

#include "viruveza/cardpages/advanced_values.h"
#include "viruveza/cardpages/e400_trigger_values.h"

#include <QDialog>

#include <array>

class QTabWidget;
class QDialogButtonBox;

namespace doz::cardpages {

class CAdvCardSetPage;
class AdvCardSet_E400;

inline constexpr const char* kAdvancedSheetCaption = "Advanced Device Setting";

class CAdvCardSetSheep : public QDialog {
    Q_OBJECT
public:
    // `adRange` bounds the S720 trigger level.
    CAdvCardSetSheep(const SheetWords& words, const AdvancedValues& values, std::uint16_t adRange,
                     ClassicPage page, QWidget* parent = nullptr);
    // The E400 form: `words` carry the conversion source and the double-buffer flag.
    CAdvCardSetSheep(const SheetWords& words, const E400TriggerValues& values, QWidget* parent = nullptr);
    ~CAdvCardSetSheep() override;

    // The values of the card's page (read after OK).
    AdvancedValues values() const;
    // The E400 form: the words packed by the trigger page (read after OK).
    E400TriggerValues e400Values() const;

    QTabWidget* Tab_Pages;
    QDialogButtonBox* Box_Buttons;

    void accept() override;

private:
    // The tabs and the OK and Cancel buttons both forms share.
    void createTabs();
    void placeButtons();
    void pageChanging(int index);

    std::array<CAdvCardSetPage*, 6> pages_{};
    ClassicPage page_;
    AdvancedValues values_;
    int current_ = 0;
    AdvCardSet_E400* e400_ = nullptr;
    E400TriggerValues e400Values_;
};

} // namespace doz::cardpages
