/*
 * Maps a sheet position to a newly allocated parameter page. Each page gets the sheet; only the
 * card configuration page also gets its position.
 */
#include "viruveza/wizard/page_factory.h"

#include "viruveza/wizard/wiz_ao_config.h"
#include "viruveza/wizard/wiz_card_cfg.h"
#include "viruveza/wizard/wiz_dio_config.h"
#include "viruveza/wizard/wiz_r4a_ao.h"
#include "viruveza/wizard/wiz_r4a_card_cfg.h"
#include "viruveza/wizard/wiz_waveform_config.h"
#include "viruveza/wizard/wizard_routes.h"

namespace doz::wizard {

// Any position without a case, including 0, yields nullptr, so the caller must check the result
// before use. The caller owns what it receives.
CWizParameterPage* createParameterPage(int index, CMainWizard& sheet) {
    switch (index) {
    case kCardCfgPage:
        return new CWizCardCfg(index, sheet);
    case kAoConfigPage:
        return new CWizAOConfig(sheet);
    case kDioConfigPage:
        return new CWizDIOConfig(sheet);
    case kR4aCardCfgPage:
        return new CWizR4aCardCfg(sheet);
    case kR4aAoPage:
        return new CWizR4aAO(sheet);
    case kWaveformPage:
        return new CWizWaveformConfig(sheet);
    }
    // Position 0, the Code Generator page, belongs to the sheet itself.
    return nullptr;
}

} // namespace doz::wizard
