// The undo history. A command holds the state to go back to; executing it exchanges that state with the
// present one, so the same command serves to redo.
#pragma once

#include "framework/core/Export.h"

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>

namespace zvUndo
{

enum class EInsertToStackType
{
    Always,
    UnlessSameAsLast
};
enum class EUndoType
{
    Preset
};

class ZARVO_API Command
{
public:
    Command(const char* name, unsigned int id);
    Command(const Command&);
    Command& operator=(const Command&);
    virtual ~Command();

    virtual bool IsSameType(const Command* other) const = 0;
    virtual bool operator==(const Command& other) const = 0;
    virtual void Execute() = 0;
    virtual void SetEvents(const std::set<std::string>& events);

    const std::string& getName() const;
    unsigned int& getID();
    const std::set<std::string>& getEvents() const;

private:
    std::string m_name;
    unsigned int m_id;
    std::set<std::string> m_events;
};

using ZTUndoCommandType = Command;

class ZARVO_API ZCUndoManagerAbs
{
public:
    ZCUndoManagerAbs();
    ZCUndoManagerAbs(const ZCUndoManagerAbs&);
    ZCUndoManagerAbs& operator=(const ZCUndoManagerAbs&);
    virtual ~ZCUndoManagerAbs();

    // Takes the command over, gives it the pending events, and forgets what could be redone.
    virtual void InsertCommand(ZTUndoCommandType* command, EInsertToStackType when) = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;

    // Index 0 is the command that would run next. An index out of range gives an empty name.
    virtual unsigned int GetUndoStackSize() const = 0;
    virtual std::string GetUndoCommandName(unsigned int index) const = 0;
    virtual unsigned int GetRedoStackSize() const = 0;
    virtual std::string GetRedoCommandName(unsigned int index) const = 0;

    // How many steps are kept; the oldest go first.
    virtual void setUndoLevel(unsigned short level) = 0;
    virtual unsigned short getUndoLevel() const = 0;

    virtual void addEvent(const std::string& name);
    virtual void clearEvents();
    virtual unsigned int getNumPendingEvents() const;
    virtual bool IsDirty() const;
    virtual void SetClean();
};

using ZTUndoManagerType = ZCUndoManagerAbs;

// A copy shares its source's commands, and either may be destroyed first.
class ZARVO_API ZCUndoManager : public ZCUndoManagerAbs
{
public:
    static constexpr unsigned short kDefaultUndoLevel = 20;

    explicit ZCUndoManager(unsigned short level = kDefaultUndoLevel);
    ZCUndoManager(const ZCUndoManager&);
    ZCUndoManager& operator=(const ZCUndoManager&);
    ~ZCUndoManager() override;

    void InsertCommand(ZTUndoCommandType* command, EInsertToStackType when) override;
    void Undo() override;
    void Redo() override;
    bool CanUndo() const override;
    bool CanRedo() const override;
    unsigned int GetUndoStackSize() const override;
    std::string GetUndoCommandName(unsigned int index) const override;
    unsigned int GetRedoStackSize() const override;
    std::string GetRedoCommandName(unsigned int index) const override;
    void setUndoLevel(unsigned short level) override;
    unsigned short getUndoLevel() const override;
    void addEvent(const std::string& name) override;
    void clearEvents() override;
    unsigned int getNumPendingEvents() const override;
    bool IsDirty() const override;
    void SetClean() override;

    // How many steps the present lies after the state last marked clean; negative when before it.
    int GetCleanCount() const;

private:
    using Stack = std::list<std::shared_ptr<Command>>; // Newest first.

    static std::string NameAt(const Stack& stack, unsigned int index);
    void Step(Stack& from, Stack& to, int direction);
    void Trim();

    Stack m_undoStack;
    Stack m_redoStack;
    uint32_t m_undoLevel;
    int m_cleanCount = 0;
    uint32_t m_reserved = 0;
    std::set<std::string> m_pendingEvents;
};

} // namespace zvUndo
