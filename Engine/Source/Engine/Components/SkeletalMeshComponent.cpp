/*
 * Poses a skeletal mesh, plays one animation at a time on it and answers bone, socket and
 * collision queries. Bones follow the reference pose down the parent chain unless a world
 * transform has been stored for them, and sockets are resolved on top of that result. Playback
 * here moves a time position and fires the notifies it passes; it writes no bone transforms. Each
 * tick first lets the owner's bool properties choose an animation through the rules gathered in
 * BeginPlay, then advances it. PlayCount identifies the current play, so code that resumes after a
 * notify can tell whether another animation has replaced it.
 */
#include "Components/SkeletalMeshComponent.h"

#include "Animation/AnimNotifyHooks.h"
#include "Animation/AnimSequenceBase.h"
#include "Animation/AnimationAsset.h"
#include "Animation/AnimationRules.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "UObject/ReflectionCall.h"
#include "UObject/UnrealType.h"

#include <set>
#include <utility>

DEFINE_LOG_CATEGORY_STATIC(LogSkeletalMeshComponent, Log, All);

namespace
{
	/** Warns once per class and name about a notify or rule that cannot do what it says on that class. */
	void WarnOnce(const UClass* Class, FName Name, const FString& Message)
	{
		// The set lives as long as the process and is shared by all components, so a second,
		// different problem with the same class and name is not logged.
		static std::set<std::pair<const UClass*, uint32>> Warned;
		if (Warned.insert({ Class, Name.GetComparisonIndex() }).second)
		{
			UE_LOG(LogSkeletalMeshComponent, Warning, TEXT("%s"), *Message);
		}
	}
}

USkeletalMeshComponent::USkeletalMeshComponent()
{
	SetCollisionProfileName(TEXT("BlockAllDynamic"));
	PrimaryComponentTick.bCanEverTick = true;
	// Ticking starts off and is switched on by UpdateAnimationTick once there is something to play
	// or a rule to watch.
	PrimaryComponentTick.bStartWithTickEnabled = false;
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

void USkeletalMeshComponent::BeginPlay()
{
	Super::BeginPlay();
	// CurrentRule is an index into FollowedRules, so both are reset together before the list is
	// rebuilt.
	FollowedRules.Reset();
	CurrentRule = INDEX_NONE;
	CurrentRulePlay = 0;
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	TArray<FAnimationRule> Rules;
	FAnimationRules::Get().GetRulesForMesh(Owner->GetClass(), GetFName(), Rules);
	for (const FAnimationRule& Rule : Rules)
	{
		// The property is looked up once here, so that following a rule each tick costs only a
		// read of the owner's memory.
		const FBoolProperty* Property = CastField<FBoolProperty>(Owner->GetClass()->FindPropertyByName(Rule.WhileProperty));
		if (!Property || !Rule.Sequence)
		{
			WarnOnce(Owner->GetClass(), Rule.WhileProperty, FString::Printf(TEXT("%s: the animation rule on %s names no bool property of %s or no sequence; it is ignored"),
				*GetName(), *Rule.WhileProperty.ToString(), *Owner->GetClass()->GetName()));
			continue;
		}
		// Rules keep the order they were returned in, which is their priority in
		// FollowAnimationRules.
		FollowedRules.Add(FFollowedRule{ Rule, Property });
	}
	UpdateAnimationTick();
}

void USkeletalMeshComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (bPauseAnims || IsPendingKill())
	{
		return;
	}
	// Rules run before the advance, so an animation started by a rule already moves by this tick's
	// DeltaTime.
	FollowAnimationRules();
	if (bPlaying)
	{
		if (const UAnimSequenceBase* Sequence = Cast<UAnimSequenceBase>(AnimToPlay))
		{
			AdvanceAnimation(Sequence, DeltaTime);
		}
	}
	// AdvanceAnimation clears bPlaying at the end of a play without touching the tick; this call
	// then turns ticking off if no rules need it.
	UpdateAnimationTick();
}

// Mesh

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose)
{
	if (NewMesh == SkeletalMesh)
	{
		// bReinitPose matters only when the mesh stays the same; a change of mesh drops the stored
		// bone transforms in any case, as they are indexed by the old mesh's bones.
		if (bReinitPose)
		{
			ResetBoneTransforms();
		}
		return;
	}
	SkeletalMesh = NewMesh;
	ResetBoneTransforms();
	if (IsRegistered())
	{
		// The body is built from the mesh's geometry and attached children may sit on its sockets,
		// so both are refreshed, but only once registered.
		RecreatePhysicsState();
		UpdateSocketChildTransforms();
	}
}

UPhysicsAsset* USkeletalMeshComponent::GetPhysicsAsset() const
{
	return SkeletalMesh ? SkeletalMesh->GetPhysicsAsset() : nullptr;
}

// Bones

int32 USkeletalMeshComponent::GetNumBones() const
{
	return SkeletalMesh ? SkeletalMesh->GetNumBones() : 0;
}

FName USkeletalMeshComponent::GetBoneName(int32 BoneIndex) const
{
	return SkeletalMesh && SkeletalMesh->Bones.IsValidIndex(BoneIndex) ? SkeletalMesh->Bones[BoneIndex].Name : NAME_None;
}

int32 USkeletalMeshComponent::GetBoneIndex(FName BoneName) const
{
	return SkeletalMesh ? SkeletalMesh->FindBoneIndex(BoneName) : INDEX_NONE;
}

int32 USkeletalMeshComponent::GetParentBone(int32 BoneIndex) const
{
	return SkeletalMesh && SkeletalMesh->Bones.IsValidIndex(BoneIndex) ? SkeletalMesh->Bones[BoneIndex].ParentIndex : INDEX_NONE;
}

FName USkeletalMeshComponent::GetParentBone(FName BoneName) const
{
	// A root or unknown bone yields INDEX_NONE along this chain, which GetBoneName turns into
	// NAME_None.
	return GetBoneName(GetParentBone(GetBoneIndex(BoneName)));
}

bool USkeletalMeshComponent::HasOverridesForMesh() const
{
	// The stored transforms count only for the mesh they were made for and while its bone count
	// still matches; otherwise they are ignored, and SetBoneWorldTransform starts them afresh.
	return SkeletalMesh && OverridesMesh == SkeletalMesh && bBoneOverridden.Num() == SkeletalMesh->GetNumBones();
}

bool USkeletalMeshComponent::IsBoneTransformOverridden(int32 BoneIndex) const
{
	return HasOverridesForMesh() && bBoneOverridden.IsValidIndex(BoneIndex) && bBoneOverridden[BoneIndex] != 0;
}

FTransform USkeletalMeshComponent::GetBoneTransform(int32 BoneIndex) const
{
	if (!SkeletalMesh || !SkeletalMesh->Bones.IsValidIndex(BoneIndex))
	{
		return GetComponentTransform();
	}
	if (IsBoneTransformOverridden(BoneIndex))
	{
		// Stored transforms are in world space, so an overridden bone stays where it was put when
		// the component moves.
		return BoneOverrides[BoneIndex];
	}
	const FMeshBoneInfo& Bone = SkeletalMesh->Bones[BoneIndex];
	if (Bone.ParentIndex == INDEX_NONE)
	{
		return Bone.ReferencePose * GetComponentTransform();
	}
	// Parents must come before their children in the bone array; this guarantees that the
	// recursion below ends.
	checkf(Bone.ParentIndex >= 0 && Bone.ParentIndex < BoneIndex, "bone %d of %s has parent %d, which does not come before it", BoneIndex, *SkeletalMesh->GetName(), Bone.ParentIndex);
	// Going through the parent's final transform lets a bone without an override follow an
	// overridden ancestor. If bone 1 is overridden, its child bone 2 is its reference pose applied
	// to that override.
	return Bone.ReferencePose * GetBoneTransform(Bone.ParentIndex);
}

FTransform USkeletalMeshComponent::GetBoneComponentSpaceTransform(int32 BoneIndex) const
{
	if (!HasOverridesForMesh())
	{
		// Without overrides the component-space pose does not depend on where the component is, so
		// the mesh's reference pose answers directly.
		return SkeletalMesh ? SkeletalMesh->GetRefPoseComponentSpace(BoneIndex) : FTransform::Identity;
	}
	return GetBoneTransform(BoneIndex).GetRelativeTransform(GetComponentTransform());
}

void USkeletalMeshComponent::SetBoneWorldTransform(int32 BoneIndex, const FTransform& World)
{
	if (!SkeletalMesh || !SkeletalMesh->Bones.IsValidIndex(BoneIndex))
	{
		return;
	}
	// The arrays are allocated on the first override, with no bone marked, so the rest keep
	// following the reference pose.
	if (!HasOverridesForMesh())
	{
		OverridesMesh = SkeletalMesh;
		BoneOverrides.Init(FTransform::Identity, SkeletalMesh->GetNumBones());
		bBoneOverridden.Init(0, SkeletalMesh->GetNumBones());
	}
	BoneOverrides[BoneIndex] = World;
	bBoneOverridden[BoneIndex] = 1;
	UpdateSocketChildTransforms(ETeleportType::None);
}

void USkeletalMeshComponent::ResetBoneTransforms()
{
	// Read before the arrays are emptied; children on sockets need an update only if some bone
	// really was displaced.
	const bool bHadOverrides = bBoneOverridden.Contains(1);
	BoneOverrides.Empty();
	bBoneOverridden.Empty();
	OverridesMesh = nullptr;
	if (bHadOverrides && IsRegistered())
	{
		UpdateSocketChildTransforms();
	}
}

// Sockets

FTransform USkeletalMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	if (!SkeletalMesh)
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	const FSkeletalMeshSocket* Socket = SkeletalMesh->FindSocket(InSocketName);
	// A socket takes precedence over a bone of the same name, and a bone name works as a socket
	// with no offset.
	const int32 BoneIndex = SkeletalMesh->FindBoneIndex(Socket ? Socket->BoneName : InSocketName);
	if (BoneIndex == INDEX_NONE)
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	const FTransform Local = Socket ? Socket->GetLocalTransform() : FTransform::Identity;
	switch (TransformSpace)
	{
	case RTS_ParentBoneSpace:
	{
		// A socket relative to its bone; a bone relative to its parent bone.
		if (Socket)
		{
			return Local;
		}
		const int32 Parent = SkeletalMesh->Bones[BoneIndex].ParentIndex;
		const FTransform Bone = GetBoneComponentSpaceTransform(BoneIndex);
		return Parent == INDEX_NONE ? Bone : Bone.GetRelativeTransform(GetBoneComponentSpaceTransform(Parent));
	}
	case RTS_Component:
		return Local * GetBoneComponentSpaceTransform(BoneIndex);
	case RTS_Actor:
		if (const AActor* Owner = GetOwner())
		{
			return (Local * GetBoneTransform(BoneIndex)).GetRelativeTransform(Owner->GetActorTransform());
		}
		// With no owner there is no actor space to convert to, so the world transform is returned.
		return Local * GetBoneTransform(BoneIndex);
	case RTS_World:
	default:
		return Local * GetBoneTransform(BoneIndex);
	}
}

bool USkeletalMeshComponent::DoesSocketExist(FName InSocketName) const
{
	return SkeletalMesh && (SkeletalMesh->FindSocket(InSocketName) || SkeletalMesh->FindBoneIndex(InSocketName) != INDEX_NONE);
}

bool USkeletalMeshComponent::HasAnySockets() const
{
	return SkeletalMesh && (SkeletalMesh->Sockets.Num() > 0 || SkeletalMesh->GetNumBones() > 0);
}

TArray<FName> USkeletalMeshComponent::GetAllSocketNames() const
{
	TArray<FName> Names;
	if (SkeletalMesh)
	{
		for (const FSkeletalMeshSocket& Socket : SkeletalMesh->Sockets)
		{
			Names.Add(Socket.SocketName);
		}
		for (const FMeshBoneInfo& Bone : SkeletalMesh->Bones)
		{
			Names.Add(Bone.Name);
		}
	}
	return Names;
}

FName USkeletalMeshComponent::GetSocketBoneName(FName InSocketName) const
{
	if (!SkeletalMesh)
	{
		return NAME_None;
	}
	if (const FSkeletalMeshSocket* Socket = SkeletalMesh->FindSocket(InSocketName))
	{
		return Socket->BoneName;
	}
	return SkeletalMesh->FindBoneIndex(InSocketName) != INDEX_NONE ? InSocketName : NAME_None;
}

// Animation

void USkeletalMeshComponent::PlayAnimation(UAnimationAsset* NewAnimToPlay, bool bLooping)
{
	AnimToPlay = NewAnimToPlay;
	bLoopingAnimation = bLooping;
	AnimPosition = 0.f;
	bPlaying = NewAnimToPlay != nullptr;
	// Counts every call, even one with the same asset or null, so that restarting an animation
	// also registers as a new play.
	++PlayCount;
	UpdateAnimationTick();
}

void USkeletalMeshComponent::Stop()
{
	bPlaying = false;
	UpdateAnimationTick();
}

void USkeletalMeshComponent::UpdateAnimationTick()
{
	if (!IsTemplate())
	{
		SetComponentTickEnabled(bPlaying || !FollowedRules.IsEmpty());
	}
}

void USkeletalMeshComponent::FollowAnimationRules()
{
	AActor* Owner = GetOwner();
	if (FollowedRules.IsEmpty() || !IsValid(Owner))
	{
		return;
	}
	int32 Wanted = INDEX_NONE;
	// The first rule whose property is true wins: with rules 1 and 2 both true, 1 is chosen, and 2
	// takes over only when 1 turns false.
	for (int32 Index = 0; Index < FollowedRules.Num() && Wanted == INDEX_NONE; ++Index)
	{
		if (FollowedRules[Index].Property->GetPropertyValue(FollowedRules[Index].Property->ContainerPtrToValuePtr(Owner)))
		{
			Wanted = Index;
		}
	}
	// A rule that stays true does not restart its animation, even after it has played to its end.
	if (Wanted == CurrentRule)
	{
		return;
	}
	// Leaving a rule stops what it started, unless something else has been played since.
	if (CurrentRule != INDEX_NONE && bPlaying && PlayCount == CurrentRulePlay)
	{
		Stop();
	}
	CurrentRule = Wanted;
	CurrentRulePlay = 0;
	if (Wanted != INDEX_NONE)
	{
		const FAnimationRule& Rule = FollowedRules[Wanted].Rule;
		PlayAnimation(Rule.Sequence, Rule.bLoop);
		// Taken after PlayAnimation has raised PlayCount; a later mismatch means that something
		// else was played on top of the rule.
		CurrentRulePlay = PlayCount;
	}
}

void USkeletalMeshComponent::AdvanceAnimation(const UAnimSequenceBase* Sequence, float DeltaTime)
{
	const float Length = FMath::Max(0.f, Sequence->GetPlayLength());
	float From = AnimPosition;
	float To = From + FMath::Max(0.f, DeltaTime);
	// A sequence without length has nothing to loop over: it plays through once.
	if (bLoopingAnimation && Length > 0.f)
	{
		// One long tick may pass the end several times, and each pass fires its notifies. With
		// Length 1.0, position 0.9 and DeltaTime 0.25, To is 1.15: 0.9 to 1.0 fires including the
		// end, then 0 to 0.15, and the position ends at 0.15.
		while (To >= Length)
		{
			AnimPosition = Length;
			if (!FireNotifies(Sequence, From, Length, true))
			{
				// A notify stopped or replaced the play, so the position it left behind must not
				// be overwritten.
				return;
			}
			From = 0.f;
			To -= Length;
		}
		AnimPosition = To;
		FireNotifies(Sequence, From, To, false);
		return;
	}
	const bool bReachesEnd = To >= Length;
	AnimPosition = FMath::Min(To, Length);
	if (!FireNotifies(Sequence, From, AnimPosition, bReachesEnd) || !bReachesEnd)
	{
		return;
	}
	// Cleared before OnPlayReachedEnd, and reached only when no notify has interrupted the play.
	bPlaying = false;
	OnPlayReachedEnd();
}

bool USkeletalMeshComponent::FireNotifies(const UAnimSequenceBase* Sequence, float From, float To, bool bThroughTo)
{
	const uint32 Play = PlayCount;
	for (const FAnimNotifyEvent& Notify : Sequence->Notifies)
	{
		const float Time = Notify.GetTriggerTime();
		// The range includes From but leaves out To unless bThroughTo is set. A notify exactly at
		// To waits for the next advance, where it equals From, so it is neither missed nor fired
		// twice.
		if (Time < From || Time > To || (Time == To && !bThroughTo))
		{
			continue;
		}
		TriggerNotify(Notify);
		// The notify may have run game code. Stop does not raise PlayCount, hence the separate
		// check of bPlaying.
		if (PlayCount != Play || !bPlaying || IsPendingKill())
		{
			return false;
		}
	}
	return true;
}

void USkeletalMeshComponent::TriggerNotify(const FAnimNotifyEvent& Notify)
{
	AActor* Owner = GetOwner();
	if (!IsValid(Owner))
	{
		return;
	}
	if (!Notify.CallsFunction())
	{
		// Notifies that call no function go to the script hook by name, if one is bound.
		if (FAnimNotifyHooks::ScriptNotify)
		{
			FAnimNotifyHooks::ScriptNotify(this, Notify.NotifyName);
		}
		return;
	}
	UFunction* Function = Owner->FindFunction(Notify.FunctionName);
	if (!Function || !Function->HasAnyFunctionFlags(FUNC_BlueprintCallable))
	{
		WarnOnce(Owner->GetClass(), Notify.FunctionName, FString::Printf(TEXT("%s: the notify at %.3f s calls %s, which %s has %s; nothing is called"),
			*GetName(), Notify.GetTriggerTime(), *Notify.FunctionName.ToString(), *Owner->GetClass()->GetName(),
			Function ? TEXT("as a function that is not BlueprintCallable") : TEXT("not")));
		return;
	}
	if (Function->NumParms() == 0)
	{
		Owner->ProcessEvent(Function, nullptr);
		return;
	}
	ReflectionCallPrivate::FParmsBuffer Parms(Function);
	FString Error;
	// Fill writes the arguments into the parameter buffer; if it fails, the function is not called
	// at all.
	if (Notify.Arguments && !Notify.Arguments->Fill(Function, Parms.Data(), Error))
	{
		WarnOnce(Owner->GetClass(), Notify.FunctionName, FString::Printf(TEXT("%s: the notify at %.3f s cannot call %s on %s: %s"),
			*GetName(), Notify.GetTriggerTime(), *Notify.FunctionName.ToString(), *Owner->GetClass()->GetName(), *Error));
		return;
	}
	Owner->ProcessEvent(Function, Parms.Data());
}

void USkeletalMeshComponent::OnPlayReachedEnd()
{
	AActor* Owner = GetOwner();
	// Only a play started by the current rule may clear that rule's property; an animation played
	// over it ends without effect on the owner.
	if (CurrentRule == INDEX_NONE || PlayCount != CurrentRulePlay || !IsValid(Owner))
	{
		return;
	}
	const FFollowedRule& Followed = FollowedRules[CurrentRule];
	if (Followed.Rule.bClearAtEnd)
	{
		// With the property false, the next tick leaves the rule, so setting it true again later
		// replays the animation.
		Followed.Property->SetPropertyValue(Followed.Property->ContainerPtrToValuePtr(Owner), false);
	}
}

// Collision and materials

void USkeletalMeshComponent::GetBodyGeometry(FKAggregateGeom& OutGeom) const
{
	if (!SkeletalMesh)
	{
		// Emptied so that the caller does not keep shapes from an earlier use of OutGeom.
		OutGeom.Reset();
		return;
	}
	// The geometry comes from the reference pose, so bone overrides do not alter it.
	SkeletalMesh->GetReferencePoseGeometry(OutGeom);
}

float USkeletalMeshComponent::GetBodyAssetMassInKg() const
{
	const UPhysicsAsset* Physics = GetPhysicsAsset();
	if (!Physics)
	{
		return 0.f;
	}
	float Total = 0.f;
	for (const FPhysicsAssetBody& Body : Physics->Bodies)
	{
		if (Body.Mass <= 0.f)
		{
			// One body without a positive mass voids the whole sum: 10 and 5 give 15, but 10, 0
			// and 5 give 0 rather than a partial total.
			return 0.f;
		}
		Total += Body.Mass;
	}
	return Total;
}

TArray<FName> USkeletalMeshComponent::GetMaterialSlotNames() const
{
	return SkeletalMesh ? SkeletalMesh->MaterialSlotNames : TArray<FName>();
}

UMaterialInterface* USkeletalMeshComponent::GetMeshMaterial(int32 ElementIndex) const
{
	return SkeletalMesh ? SkeletalMesh->GetMaterial(ElementIndex) : nullptr;
}

// Physics

void USkeletalMeshComponent::SetAllBodiesSimulatePhysics(bool bNewSimulate)
{
	// Simulation is switched for the component as a whole, not bone by bone.
	SetSimulatePhysics(bNewSimulate);
}
