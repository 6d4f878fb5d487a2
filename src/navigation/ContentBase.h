#pragma once
// ContentBase: the base of every view (panel, popup, overlay) on the UI canvas.
//
// Open/close protocol:
//   Open(params)     Initialize (Params, callbacks and ContentType copied from the record),
//                    then activate the view's object and raise Opening. The view is visible
//                    from here on.
//   OnOpened()       the view counts as opened: raise Opened, then the OpenCallback.
//                    Panels never call it themselves (a panel that wants to be told calls
//                    it); popups and overlays call it when their opening animation ends.
//   Close()          raise Closing, then deactivate the object.
//   OnClosed()       the view counts as closed: raise Closed(IsSuccess), then the
//                    CloseCallback(IsSuccess).
// The manager showing the view listens to Opened and Closed; the caller's callbacks run
// after the manager's handlers.
//
// Views stay in the scene for the whole run; opening and closing only (de)activate them.
// OpeningAudioClip and ClosingAudioClip are clip paths set in the editor for the game to
// play; the framework does not play them.
//
// Editor fields: "OpeningAudioClip", "ClosingAudioClip".

#include <memory>
#include <string>

#include "framework/utils/Event.h"
#include "navigation/ContentParams.h"
#include "platform/core/Component.h"

namespace TillerNavigation {

class ContentBase : public Platform::Behaviour {
public:
    // The content type the view was last opened with.
    std::string ContentType;
    std::string OpeningAudioClip;
    std::string ClosingAudioClip;
    // Copied from the parameters at each opening.
    ContentParams::CloseAction CloseCallback;
    ContentParams::OpenAction OpenCallback;

    TillerUtils::Event<> Opened;
    TillerUtils::Event<bool> Closed;
    TillerUtils::Event<> Opening;
    TillerUtils::Event<> Closing;

    // Passed to Closed and CloseCallback; false unless a derived view sets it.
    bool IsSuccess = false;

    // The parameters of the last opening (null before the first).
    const ContentParamsPtr& Params() const { return _params; }

    virtual void Open(ContentParamsPtr contentParams);
    // Takes the new parameters without reopening.
    virtual void UpdateContent(ContentParamsPtr contentParams);
    virtual void Close();
    virtual void OnOpened();
    virtual void OnClosed();

    // UpdateContent, then true.
    bool UpdateView(ContentParamsPtr contentParams);

    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    ContentBase() = default;

    void Initialize(ContentParamsPtr contentParams);
    // Activates the view's object, then raises Opening.
    void InternalActivateContent();
    void OnOpening();
    void SetParams(ContentParamsPtr contentParams) { _params = std::move(contentParams); }

private:
    ContentParamsPtr _params;
};

}  // namespace TillerNavigation
