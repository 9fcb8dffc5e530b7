/*
 * Starts and stops the skin core as one unit of the units loader. Starting lists the core texts,
 * registers the skin element classes and every property class from SkinPropertyClasses with the
 * class registry, builds the shared empty element and prepares the textures. Finishing undoes the
 * first three steps in reverse order.
 */
#include "ui/core/skins/uxSkinsCoreUnit.h"

#include "rtl/core/ClassRegistry.h"
#include "ui/core/gdiplus/uxUnitsLoader.h"
#include "ui/core/skins/elements/uxSkin.h"
#include "ui/core/skins/texts/uxSkinsCoreStrs.h"

#include <memory>

namespace ui {

namespace {

// Owned here; SkinEmptyElement only lends the pointer.
std::unique_ptr<TuxSkinEmptyElement> EmptyElement;

void RegisterSkinClasses(bool registering) {
    const rtl::TMetaclass* classes[] = {&TuxSkinControlGroup::StaticClass(), &TuxSkinElement::StaticClass(),
                                        &TuxSkinImage::StaticClass()};
    for (const rtl::TMetaclass* metaclass : classes) {
        // One routine serves both directions, so the classes unregistered are exactly those
        // registered.
        registering ? rtl::RegisterClass(*metaclass) : rtl::UnRegisterClass(*metaclass);
    }
    for (const TuxSkinPropertyClass& propertyClass : SkinPropertyClasses()) {
        registering ? rtl::RegisterClass(*propertyClass.Metaclass) : rtl::UnRegisterClass(*propertyClass.Metaclass);
    }
}

} // namespace

void TuxSkinsCoreInitialize() {
    RegisterSkinsCoreStrs();
    RegisterSkinClasses(true);
    EmptyElement = std::make_unique<TuxSkinEmptyElement>(nullptr, rtl::AnsiString());
    PrepareSkinTextures();
}

void TuxSkinsCoreFinalize() {
    // The element goes first, while its classes are still registered, mirroring start-up.
    EmptyElement.reset();
    RegisterSkinClasses(false);
    UnregisterSkinsCoreStrs();
}

TuxSkinEmptyElement* SkinEmptyElement() {
    return EmptyElement.get();
}

void InitializeSkinsCoreUnit() {
    GetUnitsLoader().StartUnit(TuxSkinsCoreInitialize, TuxSkinsCoreFinalize);
}

void FinalizeSkinsCoreUnit() {
    GetUnitsLoader().StopUnit(TuxSkinsCoreFinalize);
}

} // namespace ui
