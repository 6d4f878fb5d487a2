/*
 * Carries a view through opening and closing by storing its parameters, switching its object's
 * active state and raising events. Open and Close only start a transition; OnOpened and OnClosed
 * are separate calls that report its end.
 */
#include "navigation/ContentBase.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace TillerNavigation {

void ContentBase::Initialize(ContentParamsPtr contentParams) {
    _params = std::move(contentParams);
    // Null parameters clear _params but leave the callbacks and ContentType of the previous
    // opening in place.
    if (!_params)
        return;
    OpenCallback = _params->OpenCallback;
    CloseCallback = _params->CloseCallback;
    ContentType = _params->ContentType;
}

void ContentBase::Open(ContentParamsPtr contentParams) {
    Initialize(std::move(contentParams));
    InternalActivateContent();
}

void ContentBase::InternalActivateContent() {
    GetGameObject().SetActive(true);
    OnOpening();
}

void ContentBase::OnOpening() {
    Opening.Invoke();
}

void ContentBase::UpdateContent(ContentParamsPtr contentParams) {
    Initialize(std::move(contentParams));
}

bool ContentBase::UpdateView(ContentParamsPtr contentParams) {
    UpdateContent(std::move(contentParams));
    return true;
}

void ContentBase::Close() {
    // Raised before the deactivation, so Closing listeners run while the object is still active.
    Closing.Invoke();
    GetGameObject().SetActive(false);
}

void ContentBase::OnOpened() {
    Opened.Invoke();
    // A copy: the callback may reopen this view, which replaces the stored one.
    ContentParams::OpenAction callback = OpenCallback;
    if (callback)
        callback();
}

void ContentBase::OnClosed() {
    Closed.Invoke(IsSuccess);
    // Copied as in OnOpened: if the callback opens the view again, Initialize replaces
    // CloseCallback while the copy is still running.
    ContentParams::CloseAction callback = CloseCallback;
    if (callback)
        callback(IsSuccess);
}

void ContentBase::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "OpeningAudioClip", OpeningAudioClip);
    Platform::Field(visitor, "ClosingAudioClip", ClosingAudioClip);
}

}  // namespace TillerNavigation
