#pragma once
// CAdvCardSetSheep: the "Advanced Device Setting" sheet of the classic line, one tab per card
// page. The wizard page hands in its advanced values, the sheet opens at the card's page, and
// after OK the values are read back from that page only.

#include "viruveza/cardpages/advanced_values.h"

#include <QDialog>

#include <array>

class QTabWidget;
class QDialogButtonBox;

namespace doz::cardpages {

class CAdvCardSetPage;

inline constexpr const char* kAdvancedSheetCaption = "Advanced Device Setting";

class CAdvCardSetSheep : public QDialog {
    Q_OBJECT
public:
    // `adRange` bounds the S720 trigger level.
    CAdvCardSetSheep(const SheetWords& words, const AdvancedValues& values, std::uint16_t adRange,
                     ClassicPage page, QWidget* parent = nullptr);
    ~CAdvCardSetSheep() override;

    // The values of the card's page (read after OK).
    AdvancedValues values() const;

    QTabWidget* Tab_Pages;
    QDialogButtonBox* Box_Buttons;

    void accept() override;

private:
    void pageChanging(int index);

    std::array<CAdvCardSetPage*, 6> pages_{};
    ClassicPage page_;
    AdvancedValues values_;
    int current_ = 0;
};

} // namespace doz::cardpages
