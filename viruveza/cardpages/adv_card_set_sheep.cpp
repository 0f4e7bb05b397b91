#include "viruveza/cardpages/adv_card_set_sheep.h"

#include "viruveza/cardpages/adv_card_set_pages.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace doz::cardpages {

CAdvCardSetSheep::CAdvCardSetSheep(const SheetWords& words, const AdvancedValues& values,
                                   std::uint16_t adRange, ClassicPage page, QWidget* parent)
    : QDialog(parent), page_(page), values_(values) {
    setObjectName("CAdvCardSetSheep");
    setWindowTitle(kAdvancedSheetCaption);
    Tab_Pages = new QTabWidget;
    Tab_Pages->setObjectName("Tab_Pages");
    pages_ = {new CAdvCardSet_M610(words), new CAdvCardSet_M650(words), new CAdvCardSet_M660(words),
              new CAdvCardSet_S720(words), new CAdvCardSet_D210(words), new CAdvCardSet_D260(words)};
    for (CAdvCardSetPage* cardPage : pages_) {
        cardPage->setUp(values, adRange);
        Tab_Pages->addTab(cardPage, cardPage->windowTitle());
    }
    Box_Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Box_Buttons->setObjectName("Box_Buttons");
    connect(Box_Buttons, &QDialogButtonBox::accepted, this, &CAdvCardSetSheep::accept);
    connect(Box_Buttons, &QDialogButtonBox::rejected, this, &CAdvCardSetSheep::reject);
    CAdvCardSetPage* own = pages_[static_cast<std::size_t>(page)];
    connect(own, &CAdvCardSetPage::okAllowed, Box_Buttons->button(QDialogButtonBox::Ok),
            &QWidget::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tab_Pages);
    layout->addWidget(Box_Buttons);
    current_ = static_cast<int>(page);
    Tab_Pages->setCurrentIndex(current_);
    connect(Tab_Pages, &QTabWidget::currentChanged, this, &CAdvCardSetSheep::pageChanging);
}

CAdvCardSetSheep::~CAdvCardSetSheep() = default;

// Leaving the card's own page runs its checks; a refusal brings it back.
void CAdvCardSetSheep::pageChanging(int index) {
    if (current_ == static_cast<int>(page_) && index != current_ &&
        !pages_[static_cast<std::size_t>(page_)]->leave()) {
        const QSignalBlocker blocker(Tab_Pages);
        Tab_Pages->setCurrentIndex(current_);
        return;
    }
    current_ = index;
}

void CAdvCardSetSheep::accept() {
    CAdvCardSetPage* own = pages_[static_cast<std::size_t>(page_)];
    if (Tab_Pages->currentIndex() == static_cast<int>(page_) && !own->leave())
        return;
    values_ = values();
    QDialog::accept();
}

AdvancedValues CAdvCardSetSheep::values() const {
    AdvancedValues values = values_;
    pages_[static_cast<std::size_t>(page_)]->result(values);
    return values;
}

} // namespace doz::cardpages
