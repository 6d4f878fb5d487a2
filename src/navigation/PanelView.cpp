/*
 * Stores a panel's parameters before opening it, so an overriding Open can already read them
 * through Parameters(), and pairs Close with OnClosed.
 */
#include "navigation/PanelView.h"

namespace TillerNavigation {

PanelParamsPtr PanelView::GetParameters() const {
    return _panelParams ? _panelParams->CreateShallowCopy() : nullptr;
}

void PanelView::OpenPanel(PanelParamsPtr panelParams) {
    _panelParams = panelParams;
    Open(std::move(panelParams));
}

void PanelView::Open(PanelParamsPtr panelParams) {
    ContentBase::Open(std::move(panelParams));
}

void PanelView::ClosePanel() {
    Close();
    OnClosed();
}

}  // namespace TillerNavigation
