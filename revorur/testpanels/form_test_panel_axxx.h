#pragma once
// TForm_TestPanelAxxx: the test panel of the A120, A125 and A130 cards (type codes 10 to 50): a
// voltage and a current output group, each writing one DC value to one channel per press, on a
// single page without a tab bar.

#include "revorur/testpanels/dc_output_group.h"
#include "revorur/testpanels/test_panel_form.h"

namespace doz::testpanels {

// The page holding both groups; closing the panel ends both groups' tasks.
class DcOutputPage final : public TestPanelPage {
public:
    DcOutputPage(int typeCode, TaskTarget target, QWidget* parent);

    void endTasks() override;

    DcOutputGroup* GroupBox_VO;
    DcOutputGroup* GroupBox_CO;
};

class TForm_TestPanelAxxx final : public TestPanelForm {
public:
    static constexpr QSize kClientSize{433, 396};

    TForm_TestPanelAxxx(int typeCode, std::int16_t cardNumber, QWidget* parent);

    const int PanelTypeCode;
    const std::int16_t PanelCardNumber;

    DcOutputPage* Page_Output;
};

} // namespace doz::testpanels
