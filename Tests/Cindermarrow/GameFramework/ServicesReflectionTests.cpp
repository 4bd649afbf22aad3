// What content binds to on the sound, effect and scripting services: each reflected function by name, whether
// content may call it, and its parameters by name and order (content passes arguments by parameter name).

#include "Core/Audio/AudioActor.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/PlayAudioBlueprintAsyncAction.h"
#include "Core/GameFramework/ImpactEffect.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/GameFramework/RenderWidgetToTargetPluginBPLibrary.h"
#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"
#include "UObject/Class.h"
#include "UObject/Function.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Looks up each listed function on its class by name and compares its flags and parameter names
// with the expected row. Renaming a function or parameter, reordering parameters or changing who
// may call it therefore fails here, before content that binds by name breaks. A deliberate change
// to one of these signatures needs its row changed with it, and the content that uses it as well.
TEST(ServicesReflection, FunctionsAreReflectedUnderTheirNamesForContent)
{
	// NativeOnly does not mean unreflected: such a function must still be found by name, but must
	// not be callable from content.
	enum class EUse
	{
		Content,
		NativeOnly
	};
	const struct
	{
		// Part of the key, since a function name alone is not unique: PlaySound is listed for both
		// the audio manager and the async action, with different parameters and different use.
		UClass* Class;
		const char* Function;
		EUse Use;
		// True where the function is called without an instance; false for those that act on one
		// actor, component or action, such as ReturnToPool or EnableOwnerActor.
		bool bStatic;
		// A function without a result has no "ReturnValue" entry, and an empty list stands for
		// neither parameters nor result.
		std::vector<std::string> Parameters; // the return value last, as "ReturnValue"
	} Cases[] = {
		{AAudioManager::StaticClass(), "CrossFadeSounds", EUse::Content, true, {"AudioOut", "AudioIn", "Duration"}},
		{AAudioManager::StaticClass(), "CrossFadeTrackLayers", EUse::Content, true, {"AudioTrack", "FadeDuration", "LayerIn", "LayerOut"}},
		{AAudioManager::StaticClass(), "FadeInTrack", EUse::Content, true, {"AudioTrack", "FadeInDuration", "Layer"}},
		{AAudioManager::StaticClass(), "FadeOutTrack", EUse::Content, true, {"AudioTrack", "FadeOutDuration", "Layer"}},
		{AAudioManager::StaticClass(), "MuteTrack", EUse::Content, true, {"AudioTrack", "Layer"}},
		{AAudioManager::StaticClass(), "PlaySound", EUse::NativeOnly, true, {"SoundToPlay", "AttachTo"}},
		{AAudioManager::StaticClass(), "PlaySoundAtLocation", EUse::NativeOnly, true, {"SoundToPlay", "Location", "Rotation"}},
		{AAudioManager::StaticClass(), "StopSound", EUse::NativeOnly, true, {"SoundToStop", "AttachedTo"}},
		{AAudioActor::StaticClass(), "ReturnToPool", EUse::NativeOnly, false, {}},
		{UPlayAudioBlueprintAsyncAction::StaticClass(), "PlayAudioComponent", EUse::Content, true, {"WorldContextObject", "AudioComponent", "AudioTrack", "FadeDuration", "ReturnValue"}},
		{UPlayAudioBlueprintAsyncAction::StaticClass(), "PlayAudioComponents", EUse::Content, true, {"WorldContextObject", "AudioComponents", "AudioTrack", "FadeDuration", "ReturnValue"}},
		{UPlayAudioBlueprintAsyncAction::StaticClass(), "PlaySound", EUse::Content, true, {"WorldContextObject", "Sound", "AudioTrack", "FadeDuration", "ReturnValue"}},
		{UPlayAudioBlueprintAsyncAction::StaticClass(), "PlaySounds", EUse::Content, true, {"WorldContextObject", "Sounds", "AudioTrack", "FadeDuration", "ReturnValue"}},
		{UPlayAudioBlueprintAsyncAction::StaticClass(), "PlaySoundWithAnimation", EUse::Content, true, {"WorldContextObject", "Sound", "Animation", "Mesh", "AudioTrack", "FadeDuration", "ReturnValue"}},
		{UPlayAudioBlueprintAsyncAction::StaticClass(), "StopTrackSounds", EUse::Content, true, {"WorldContextObject", "AudioTrack", "FadeDuration", "ReturnValue"}},
		{UPlayAudioBlueprintAsyncAction::StaticClass(), "CheckIfDone", EUse::NativeOnly, false, {"AudioComponent"}},
		{AParticleManager::StaticClass(), "Activate", EUse::Content, true, {"PSComponent"}},
		{AParticleManager::StaticClass(), "Deactivate", EUse::Content, true, {"PSComponent"}},
		{AParticleManager::StaticClass(), "GetParticleFromManager", EUse::Content, true, {"Key", "ReturnValue"}},
		{AParticleManager::StaticClass(), "InitParticleComponent", EUse::Content, true, {"PSComponent"}},
		{AParticleManager::StaticClass(), "PlayParticle", EUse::Content, true, {"WorldContextObject", "Key", "Location", "Rotation", "bAutoDestroy", "ReturnValue"}},
		{AParticleManager::StaticClass(), "PlayParticleWithParameter", EUse::Content, true, {"WorldContextObject", "Key", "Location", "Rotation", "Actor", "ActorParameterName", "bAutoDestroy", "ReturnValue"}},
		{AImpactEffect::StaticClass(), "Play", EUse::NativeOnly, false, {}},
		{UScriptingActorEnablerComponent::StaticClass(), "EnableOwnerActor", EUse::Content, false, {}},
		{UScriptingActorEnablerComponent::StaticClass(), "DisableOwnerActor", EUse::Content, false, {}},
		{UScriptingActorEnablerComponent::StaticClass(), "DisableOwnerActorWithParticle", EUse::Content, false, {}},
		{URenderWidgetToTargetPluginBPLibrary::StaticClass(), "DrawWidgetToTarget", EUse::Content, true, {"Target", "WidgetToRender", "DrawSize", "UseGamma", "Filter", "DeltaTime"}},
	};
	for (const auto& Case : Cases)
	{
		// Names the row in a failure message, as the checks below are the same lines for every
		// row.
		SCOPED_TRACE(Case.Function);
		const UFunction* Function = Case.Class->FindFunctionByName(FName(Case.Function));
		// Stops the whole test, since the checks below dereference the function; rows after a
		// missing one are not reached.
		ASSERT_NE(Function, nullptr);
		// Compares both ways: a content function that lost the flag fails, and so does a
		// native-only one that gained it.
		EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable), Case.Use == EUse::Content);
		EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_Static), Case.bStatic);
		// Unreal leaves this flag off events that a Blueprint can override.
		EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Final)) << "none is overridden";
		std::vector<std::string> Parameters;
		for (const FProperty* Parameter : Function->GetProperties())
		{
			// Copied into std::string so that the lists compare by value, with regard to case, and
			// print readably when they differ.
			Parameters.push_back(std::string(*Parameter->GetName()));
		}
		// Compares number, order and spelling at once. For CrossFadeSounds, "AudioIn" before
		// "AudioOut" would fail although both names are present.
		EXPECT_EQ(Parameters, Case.Parameters);
	}
	// A class marked MinimalAPI exports little more than its type information to other modules;
	// this library must not be marked so.
	EXPECT_FALSE(URenderWidgetToTargetPluginBPLibrary::StaticClass()->HasAnyClassFlags(CLASS_MinimalAPI));
}
