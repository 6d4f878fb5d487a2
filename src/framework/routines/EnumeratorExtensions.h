/*
 * Passes start and stop calls on a routine value straight to CoroutineController, with no state or
 * checks of its own, so the key rules, the exists check and the callbacks are the controller's.
 */
#pragma once
// Shorthands on a routine value that forward to CoroutineController:
//
//     EnumeratorExtensions::StartCoroutine(FadeRoutine(), "Fade");
//     EnumeratorExtensions::StopCoroutine(FadeRoutine());          // by the derived key
//
// StopCoroutine(routine, key) ignores the routine and stops by key.

#include <string>

#include "framework/routines/CoroutineController.h"

namespace TillerCoroutine {

struct EnumeratorExtensions {
    using FinishedCallback = CoroutineController::FinishedCallback;

    static void StartCoroutine(Platform::Routine routine, bool overrideIfExists = false,
                               FinishedCallback onFinished = {}) {
        CoroutineController::StartCoroutine(std::move(routine), overrideIfExists,
                                            std::move(onFinished));
    }
    static void StartCoroutine(Platform::Routine routine, const std::string& key,
                               bool overrideIfExists = false, FinishedCallback onFinished = {}) {
        CoroutineController::StartCoroutine(std::move(routine), key, overrideIfExists,
                                            std::move(onFinished));
    }
    // Without this overload a literal such as "Fade" would convert to bool, which C++ prefers over
    // the user-defined conversion to std::string, and would be taken as overrideIfExists. A null
    // pointer becomes an empty key, so the key is then derived.
    static void StartCoroutine(Platform::Routine routine, const char* key,
                               bool overrideIfExists = false, FinishedCallback onFinished = {}) {
        CoroutineController::StartCoroutine(std::move(routine), key, overrideIfExists,
                                            std::move(onFinished));
    }
    // Only the routine's name is read, so a reference is enough and the routine is not advanced.
    static void StopCoroutine(const Platform::Routine& routine) {
        CoroutineController::StopCoroutine(routine);
    }
    static void StopCoroutine(const Platform::Routine&, const std::string& key) {
        CoroutineController::StopCoroutine(key);
    }
};

}  // namespace TillerCoroutine
