#pragma once

// UPaperFlipbookComponent: shows a flipbook. Playback advances in the component's tick (dilated time): it loops, or
// stops at the last frame. Nothing is drawn; the play position can be read.

#include "Components/MeshComponent.h"
#include "PaperFlipbookComponent.generated.h"

class UPaperFlipbook;

UCLASS(BlueprintType, Blueprintable)
class PAPER2D_API UPaperFlipbookComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	/** Ticks; playing and looping from the start. */
	UPaperFlipbookComponent();

	// Flipbook
	/** Shows another flipbook (null for none) from its start. False when it is the one shown. */
	UFUNCTION(BlueprintCallable)
	virtual bool SetFlipbook(UPaperFlipbook* NewFlipbook);
	/** The flipbook shown, or null. */
	UFUNCTION(BlueprintCallable)
	virtual UPaperFlipbook* GetFlipbook() { return SourceFlipbook; }

	// Playback
	/** Plays on from the current position. */
	UFUNCTION(BlueprintCallable)
	void Play();
	/** Plays from the first frame. */
	UFUNCTION(BlueprintCallable)
	void PlayFromStart();
	/** Holds the current frame. */
	UFUNCTION(BlueprintCallable)
	void Stop();
	UFUNCTION(BlueprintCallable)
	bool IsPlaying() const { return bPlaying; }
	/** Whether playback starts over at the end instead of stopping there. */
	UFUNCTION(BlueprintCallable)
	void SetLooping(bool bNewLooping) { bLooping = bNewLooping; }
	UFUNCTION(BlueprintCallable)
	bool IsLooping() const { return bLooping; }
	/** Seconds into the flipbook. */
	UFUNCTION(BlueprintCallable)
	float GetPlaybackPosition() const { return AccumulatedTime; }
	/** The frame shown (0 for the first); 0 without a flipbook. */
	UFUNCTION(BlueprintCallable)
	int32 GetPlaybackPositionInFrames() const;
	/** The length of the flipbook in seconds; 0 without one. */
	UFUNCTION(BlueprintCallable)
	float GetFlipbookLength() const;

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UPaperFlipbook* SourceFlipbook = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bLooping = true;

private:
	bool bPlaying = true;
	float AccumulatedTime = 0.f;
};
