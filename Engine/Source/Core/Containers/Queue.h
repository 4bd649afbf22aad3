#pragma once

// TQueue: first in, first out. A singly linked list behind a sentinel node; dequeued nodes are kept for reuse, so a
// queue that has reached its working size allocates nothing more. The mode parameter is accepted and ignored.

#include "HAL/Platform.h"

#include <utility>

enum class EQueueMode
{
	Mpsc,
	Spsc
};

template <typename ItemType, EQueueMode Mode = EQueueMode::Spsc>
class TQueue
{
public:
	TQueue()
	{
		Head = Tail = new FNode();
	}
	TQueue(const TQueue&) = delete;
	TQueue& operator=(const TQueue&) = delete;
	~TQueue()
	{
		FreeChain(Head);
		FreeChain(FreeList);
	}

	bool Enqueue(const ItemType& Item)
	{
		FNode* Node = AllocNode();
		Node->Item = Item;
		Tail->Next = Node;
		Tail = Node;
		return true;
	}
	bool Dequeue(ItemType& OutItem)
	{
		FNode* First = Head->Next;
		if (!First)
		{
			return false;
		}
		OutItem = std::move(First->Item);
		First->Item = ItemType();
		// The old sentinel goes to the free list; the dequeued node becomes the sentinel.
		FNode* OldHead = Head;
		Head = First;
		OldHead->Next = FreeList;
		FreeList = OldHead;
		return true;
	}
	bool Pop()
	{
		ItemType Ignored;
		return Dequeue(Ignored);
	}
	bool Peek(ItemType& OutItem) const
	{
		if (!Head->Next)
		{
			return false;
		}
		OutItem = Head->Next->Item;
		return true;
	}
	ItemType* Peek() { return Head->Next ? &Head->Next->Item : nullptr; }
	bool IsEmpty() const { return Head->Next == nullptr; }
	void Empty()
	{
		ItemType Ignored;
		while (Dequeue(Ignored))
		{
		}
	}
	/** Visits queued items from first to last without changing the queue. */
	template <typename Func>
	void ForEach(Func&& Visit) const
	{
		for (FNode* N = Head->Next; N; N = N->Next)
		{
			Visit(N->Item);
		}
	}
	/** Frees the nodes kept for reuse. */
	void Trim()
	{
		FreeChain(FreeList);
		FreeList = nullptr;
	}

private:
	struct FNode
	{
		FNode* Next = nullptr;
		ItemType Item{};
	};

	FNode* AllocNode()
	{
		if (FreeList)
		{
			FNode* Node = FreeList;
			FreeList = Node->Next;
			Node->Next = nullptr;
			return Node;
		}
		return new FNode();
	}
	static void FreeChain(FNode* Node)
	{
		while (Node)
		{
			FNode* Next = Node->Next;
			delete Node;
			Node = Next;
		}
	}

	FNode* Head = nullptr;
	FNode* Tail = nullptr;
	FNode* FreeList = nullptr;
};
