#pragma once

// FAnimationRule: how a data class drives one of its skeletal meshes without an animation graph: "while the owner's
// bool property is true, play the sequence (looping or not), and at its end optionally clear the property".

#include "CoreMinimal.h"

class UAnimSequenceBase;

struct ENGINE_API FAnimationRule
{
	/** The owner's reflected bool property the rule waits on. */
	FName WhileProperty;
	/** What the mesh plays while the property is true. */
	UAnimSequenceBase* Sequence = nullptr;
	/** Plays round and round rather than once. */
	bool bLoop = false;
	/** Sets the property back to false when a play that is not looping reaches its end. */
	bool bClearAtEnd = false;
	/** The owner's skeletal mesh component that plays the sequence, by its subobject name. */
	FName MeshName;
};
