#include "Components/SkeletalMeshComponent.h"

#include "Animation/AnimationAsset.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/PhysicsAsset.h"

USkeletalMeshComponent::USkeletalMeshComponent()
{
	SetCollisionProfileName(TEXT("BlockAllDynamic"));
}

// Mesh

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose)
{
	if (NewMesh == SkeletalMesh)
	{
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
	return GetBoneName(GetParentBone(GetBoneIndex(BoneName)));
}

bool USkeletalMeshComponent::HasOverridesForMesh() const
{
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
		return BoneOverrides[BoneIndex];
	}
	const FMeshBoneInfo& Bone = SkeletalMesh->Bones[BoneIndex];
	if (Bone.ParentIndex == INDEX_NONE)
	{
		return Bone.ReferencePose * GetComponentTransform();
	}
	checkf(Bone.ParentIndex >= 0 && Bone.ParentIndex < BoneIndex, "bone %d of %s has parent %d, which does not come before it", BoneIndex, *SkeletalMesh->GetName(), Bone.ParentIndex);
	return Bone.ReferencePose * GetBoneTransform(Bone.ParentIndex);
}

FTransform USkeletalMeshComponent::GetBoneComponentSpaceTransform(int32 BoneIndex) const
{
	if (!HasOverridesForMesh())
	{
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
}

void USkeletalMeshComponent::Stop()
{
	bPlaying = false;
}

// Collision and materials

void USkeletalMeshComponent::GetBodyGeometry(FKAggregateGeom& OutGeom) const
{
	if (!SkeletalMesh)
	{
		OutGeom = FKAggregateGeom();
		return;
	}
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
	SetSimulatePhysics(bNewSimulate);
}
