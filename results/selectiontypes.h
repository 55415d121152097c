#ifndef SELECTIONTYPES_H
#define SELECTIONTYPES_H

#include <QList>
#include <QStringList>
#include <QVector>

// One accepted drive-and-cable selection as its dialog leaves it: a list of
// texts whose layout depends on the calculator (17, 25 or 31 entries).
using SelectionResult = QStringList;

// Entries of a direct-drive selection (17 texts).
namespace DdrSelection {
enum : int {
    MotorModel = 0,
    MotorQuantity = 1,
    MotorRemark = 2,
    DriveModel = 3,
    DriveQuantity = 4,
    DriveRemark = 5,
    EncoderCable = 6,
    EncoderCableQuantity = 7,
    EncoderCableRemark = 8,
    PowerCable = 9,
    PowerCableQuantity = 10,
    PowerCableRemark = 11,
    Name = 12,
    BrakeResistance = 13,
    BrakePower = 14,
    DriveVoltage = 15,
    DrivePower = 16,
    Count = 17
};
} // namespace DdrSelection

// Entries of a linear-motor selection (25 texts) that the list reads.
namespace LinearSelection {
enum : int {
    MotorModel = 0,
    MotorQuantity = 1,
    MotorRemark = 2,
    DriveModel = 3,
    DriveQuantity = 4,
    DriveRemark = 5,
    DriveVoltage = 6,
    EncoderCable = 7,
    EncoderCableQuantity = 8,
    EncoderCableRemark = 9,
    PowerCable = 15,
    PowerCableQuantity = 16,
    PowerCableRemark = 17,
    Name = 21,
    BrakeResistance = 22,
    BrakePower = 23,
    DrivePower = 24,
    Count = 25
};
} // namespace LinearSelection

// Entries of a linear-module selection (31 texts) that the list reads: four
// module entries follow entry 6, so the later groups move by 4.
namespace ModuleSelection {
enum : int {
    MotorModel = 0,
    MotorQuantity = 1,
    MotorRemark = 2,
    DriveModel = 3,
    DriveQuantity = 4,
    DriveRemark = 5,
    DriveVoltage = 6,
    BaseModel = 7,
    MoverCount = 8,
    LimitSwitch = 9,
    Appearance = 10,
    EncoderCable = 11,
    EncoderCableQuantity = 12,
    EncoderCableRemark = 13,
    PowerCable = 19,
    PowerCableQuantity = 20,
    PowerCableRemark = 21,
    Name = 25,
    BrakeResistance = 26,
    BrakePower = 27,
    EncoderResolution = 29,
    DrivePower = 30,
    Count = 31
};
} // namespace ModuleSelection

#endif // SELECTIONTYPES_H
